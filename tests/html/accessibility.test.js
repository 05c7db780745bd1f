// The generated pages for readers who use a keyboard or a screen reader, in Debian's
// chromium: axe-core finds no serious or critical fault on any page of the bundled sample
// mails and of the test's own pages, a click target is a button that Enter and Space press,
// and a reader who asks for a calm page gets no moving objects and no voice starting by
// itself.
// Usage: node accessibility.test.js TEST_HTML_PROGRAM SAMPLE_FOLDER CHROMIUM QLOTOOL TEMPLATES
'use strict';
const { chromium } = require('playwright-core');
const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { check, writeSample, runChecks, main } = require('./checks');

const [testProgram, sampleDir, chromiumPath, qlotool, templatesDir] = process.argv.slice(2);
const scriptsDir = sampleDir + '-scripts';
const startersDir = sampleDir + '-starters';
const Blocking = ['serious', 'critical'];

async function open(page, file) {
    await page.goto(pathToFileURL(file).href);
    await page.waitForFunction(() => getComputedStyle(document.getElementById('divPage')).visibility === 'visible');
}

// The serious and critical faults axe-core finds on the page, one line each.
async function blockingFaults(page) {
    await page.addScriptTag({ path: require.resolve('axe-core') });
    const result = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
    return result.violations.filter(v => Blocking.includes(v.impact))
        .map(v => `${v.impact} ${v.id}: ${v.nodes.map(n => n.target.join(' ')).join(', ')}`);
}

// Every page a current browser shows, of every sample mail: written here by the command-line
// tool from the bundled templates, and by the test program.
function samplePages() {
    const pages = [];
    for (const mail of fs.readdirSync(templatesDir).filter(name => name.endsWith('.qlo')).sort()) {
        const folder = path.join(startersDir, path.basename(mail, '.qlo'));
        fs.rmSync(folder, { recursive: true, force: true });
        execFileSync(qlotool, ['web', path.join(templatesDir, mail), folder],
                     { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: 'inherit' });
        pages.push(...fs.readdirSync(folder).filter(name => /^\$QLO\$_ie\d+\.htm$/.test(name))
            .sort().map(name => path.join(folder, name)));
    }
    assert.ok(pages.length >= 2, 'the bundled sample mails give pages: ' + pages.join(', '));
    for (const folder of [sampleDir, scriptsDir])
        pages.push(...fs.readdirSync(folder).filter(name => /^\$QLO\$_ie\d+\.htm$/.test(name))
            .sort().map(name => path.join(folder, name)));
    return pages;
}

check('axe-core finds no serious or critical fault on any sample page', async (page, state) => {
    const faults = [];
    for (const file of state.pages) {
        await open(page, file);
        for (const fault of await blockingFaults(page))
            faults.push(path.relative(path.dirname(sampleDir), file) + ': ' + fault);
    }
    assert.deepStrictEqual(faults, []);
});

check('a page says its language and names every picture', async (page, state) => {
    for (const file of state.pages) {
        await open(page, file);
        const found = await page.evaluate(() => ({
            lang: document.documentElement.lang,
            unnamed: [...document.images].filter(i => !i.hasAttribute('alt')).map(i => i.src),
        }));
        assert.deepStrictEqual(found, { lang: 'en', unnamed: [] }, file);
    }
    await open(page, path.join(startersDir, 'Birthday', '$QLO$_ie1.htm'));
    const alts = await page.$$eval('#divPageInner img', images => images.map(i => i.alt).sort());
    assert.deepStrictEqual(alts, ['Balloons', 'Birthday Cake']);
});

check('Tab reaches each click target and Enter and Space press it', async (page, state) => {
    await open(page, path.join(scriptsDir, '$QLO$_ie1.htm'));
    // In page order: the three pictures a click works on, then the two speakers.
    const order = [];
    for (let n = 0; n < 5; n++) {
        await page.keyboard.press('Tab');
        order.push(await page.evaluate(() => {
            const e = document.activeElement;
            return `${e.getAttribute('role')} ${e.id || e.querySelector('img').alt}`;
        }));
    }
    assert.deepStrictEqual(order, ['button div1', 'button div2', 'button div3',
                                   'button Turn the sound on', 'button Turn the sound off']);
    await page.focus('#div1');
    for (const key of ['Enter', ' ']) {
        const dialog = page.waitForEvent('dialog');
        page.keyboard.press(key).catch(() => {});
        const shown = await dialog;
        assert.strictEqual(shown.message(), state.expected.message, key);
        await shown.dismiss();
    }
    // Other keys leave the page's own keys alone.
    let dialogs = 0;
    page.on('dialog', dialog => { dialogs++; dialog.dismiss(); });
    await page.keyboard.press('a');
    await page.waitForTimeout(300);
    assert.strictEqual(dialogs, 0);
});

// The voice starts by itself for a reader who has not asked for calm, and not for one who has;
// the speaker then starts it from the keyboard.
check('a calm page neither moves nor speaks by itself', async (page) => {
    const state = () => page.evaluate(() => ({
        on: ibMusicOn, voicePaused: document.getElementById('PageSound').paused,
        roamer: document.getElementById('div0').style.left,
    }));
    await open(page, path.join(scriptsDir, '$QLO$_ie1.htm'));
    await page.waitForTimeout(800);
    const lively = await state();
    assert.strictEqual(lively.on, true);
    await page.emulateMedia({ reducedMotion: 'reduce' });
    try {
        await open(page, path.join(scriptsDir, '$QLO$_ie1.htm'));
        const start = await state();
        await page.waitForTimeout(800);
        assert.deepStrictEqual(await state(), start);
        assert.strictEqual(start.on, false);
        assert.strictEqual(start.voicePaused, true);
        await page.focus('#divSound [role=button]');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => ibMusicOn && iiMusicPlaying === 0);
    } finally {
        await page.emulateMedia({ reducedMotion: 'no-preference' });
    }
});

main(async () => {
    writeSample(testProgram, 'BrowserSample.*:ScriptSample.WritesClickAndSoundPage', sampleDir);
    const expected = JSON.parse(fs.readFileSync(path.join(scriptsDir, 'expected.json'), 'utf8'));
    const pages = samplePages();
    const browser = await chromium.launch({ executablePath: chromiumPath,
                                            args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'] });
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    // Addresses opened by a click are not followed.
    await context.route(/^https?:/, route => route.abort());
    const page = await context.newPage();
    await runChecks(browser, page, { state: { expected, pages } });
});
