// What the browser tests share: the test program writes a sample page set, then named checks
// run in order on one page of one Chromium. A check fails on its own assertion or on a
// problem the page reports while it runs (script and console errors, failed requests).
'use strict';
const assert = require('assert');
const { execFileSync } = require('child_process');

const checks = [];
function check(name, body) { checks.push({ name, body }); }

function writeSample(testProgram, filter, sampleDir) {
    execFileSync(testProgram, ['--gtest_filter=' + filter], {
        env: { ...process.env, QUILLO_HTML_SAMPLE_DIR: sampleDir, QT_QPA_PLATFORM: 'offscreen' },
        stdio: 'inherit',
    });
}

// watch: the page reports that count as problems; state: handed to every check.
async function runChecks(browser, page, { watch = ['console', 'pageerror', 'requestfailed'], state = {} } = {}) {
    const problems = [];
    if (watch.includes('console'))
        page.on('console', message => { if (message.type() === 'error') problems.push(message.text()); });
    if (watch.includes('pageerror')) page.on('pageerror', error => problems.push(String(error)));
    if (watch.includes('requestfailed'))
        page.on('requestfailed', request => problems.push('failed: ' + request.url()));
    let failed = 0;
    for (const { name, body } of checks) {
        try {
            await body(page, state);
            assert.deepStrictEqual(problems, [], 'problems on the page');
            console.log('ok   ' + name);
        } catch (error) {
            failed++;
            console.log('FAIL ' + name + '\n' + (error && error.stack || error));
        }
        problems.length = 0;
    }
    await browser.close();
    console.log(`${checks.length - failed} of ${checks.length} passed`);
    process.exit(failed ? 1 : 0);
}

function main(body) {
    body().catch(error => { console.error(error); process.exit(1); });
}

module.exports = { check, writeSample, runChecks, main };
