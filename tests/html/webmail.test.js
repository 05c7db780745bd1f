// Opens the Web-page mail bodies as a reader that drops scripts shows them: Debian's
// chromium with JavaScript off, each "cid:" address already replaced by its extracted part.
// Every picture loads; both bodies show the picture of the whole page the program drew, with
// the page's words as its alternative text; the Web-mail body shows the page's picture, then
// the message's words.
// Usage: node webmail.test.js TEST_HTML_PROGRAM SAMPLE_FOLDER CHROMIUM
'use strict';
const { chromium } = require('playwright-core');
const assert = require('assert');
const path = require('path');
const { pathToFileURL } = require('url');
const { check, writeSample, runChecks, main } = require('./checks');

const [testProgram, sampleDir, chromiumPath] = process.argv.slice(2);
const mailDir = sampleDir + '-webmail';

async function pictures(page) {
    return page.$$eval('img', images => images.map(image => ({
        src: image.getAttribute('src'), alt: image.getAttribute('alt'), width: image.naturalWidth,
        visible: image.offsetWidth > 0 })));
}

// The picture of the whole page: loaded, shown, and described by the page's words.
function assertPagePicture(image) {
    assert.ok(/^part-page1.*\.png$/.test(image.src), image.src);
    assert.ok(image.width > 0 && image.visible, JSON.stringify(image));
    assert.ok(image.alt.startsWith('Hello Second frame. Dear Anna, bring cake'), image.alt);
}

check('every picture of the full page comes from its part', async page => {
    await page.goto(pathToFileURL(path.join(mailDir, 'type1.htm')).href);
    await page.waitForLoadState('load');
    const found = await pictures(page);
    assert.ok(found.length > 0);
    for (const image of found) {
        assert.ok(!image.src.startsWith('cid:'), image.src);
        assert.ok(image.width > 0, 'not loaded: ' + image.src);
    }
    // Without scripts the page's layers cannot come together: the picture stands for them.
    const shown = found.filter(image => image.visible);
    assert.strictEqual(shown.length, 1, JSON.stringify(found));
    assertPagePicture(shown[0]);
    await page.screenshot({ path: path.join(mailDir, 'webmail-type1.png') });
});

check('the Web-mail body shows the page picture and the message', async page => {
    await page.goto(pathToFileURL(path.join(mailDir, 'type2.htm')).href);
    await page.waitForLoadState('load');
    // The page picture holds the cake picture: the body names no second copy of the page.
    const found = await pictures(page);
    assert.strictEqual(found.length, 1, JSON.stringify(found));
    assertPagePicture(found[0]);
    const text = await page.evaluate(() => document.body.innerText);
    for (const words of ['Dear Anna,', 'bring cake', 'and candles'])
        assert.ok(text.includes(words), text);
    assert.ok(!text.includes('\\rtf'), text);
    await page.screenshot({ path: path.join(mailDir, 'webmail-type2.png'), fullPage: true });
});

main(async () => {
    writeSample(testProgram, 'WebPageMailBody.*', sampleDir);
    const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
    const context = await browser.newContext({ javaScriptEnabled: false, viewport: { width: 800, height: 600 } });
    const page = await context.newPage();
    await runChecks(browser, page, { watch: ['requestfailed'] });
});
