// Opens the generated page set in Debian's chromium: the start page leads to page 1 and
// stays there, the objects stand where the page windows show them, no script fails, and
// the arrows reach the other pages.
// Usage: node browser.test.js TEST_HTML_PROGRAM SAMPLE_FOLDER CHROMIUM
'use strict';
const { chromium } = require('playwright-core');
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { check, writeSample, runChecks, main } = require('./checks');

const [testProgram, sampleDir, chromiumPath] = process.argv.slice(2);

check('the start page lands on page 1 and stays there', async (page, state) => {
    const navigations = [];
    page.on('framenavigated', frame => { if (frame === page.mainFrame()) navigations.push(frame.url()); });
    await page.goto(pathToFileURL(path.join(sampleDir, '$QLO$_Index.htm')).href);
    await page.waitForLoadState('load');
    await page.waitForTimeout(1500);
    assert.ok(page.url().endsWith('/%24QLO%24_ie1.htm') || page.url().endsWith('/$QLO$_ie1.htm'), page.url());
    // The index itself, then page 1: nothing more.
    assert.strictEqual(navigations.length, 2, navigations.join('\n'));
    assert.strictEqual(await page.title(), state.expected.pages[0].caption);
});

check('objects stand where the page window shows them', async (page, state) => {
    const expected = state.expected.pages[0];
    await page.waitForFunction(() => getComputedStyle(document.getElementById('divPage')).visibility === 'visible');
    for (const box of expected.boxes) {
        // A title's first frame comes round again within its turn.
        await page.waitForFunction(id => getComputedStyle(document.getElementById(id)).visibility === 'visible',
                                   box.id, { timeout: 3000 });
        const found = await page.$eval('#' + box.id, element => {
            const r = element.getBoundingClientRect();
            return { left: r.left, top: r.top, width: r.width, height: r.height, text: element.innerText };
        });
        for (const key of ['left', 'top', 'width', 'height'])
            assert.ok(Math.abs(found[key] - box[key]) <= 2, `${box.id} ${key}: ${found[key]} for ${box[key]}`);
        if (box.text) assert.ok(found.text.includes(box.text), `${box.id}: "${found.text}"`);
    }
    // The message keeps its formatting.
    const bold = await page.$eval('#div0Frame0 b', element => getComputedStyle(element).fontWeight);
    assert.ok(Number(bold) >= 600, bold);
    const size = await page.$eval('#div0Frame0 b', element => getComputedStyle(element).fontSize);
    assert.strictEqual(size, '18.6667px');
    const italic = await page.$eval('#div0Frame0 em', element => getComputedStyle(element).fontStyle);
    assert.strictEqual(italic, 'italic');
    assert.strictEqual(await page.$eval('#div0Frame0 li', element => getComputedStyle(element).display), 'list-item');
    // The title's two frames take turns, each with its 3-D copy.
    const shown = () => ['div2Frame0', 'div2Frame03D', 'div2Frame1', 'div2Frame13D']
        .map(id => getComputedStyle(document.getElementById(id)).visibility).join(' ');
    const turns = ['visible visible hidden hidden', 'hidden hidden visible visible'];
    const first = await page.evaluate(shown);
    assert.ok(turns.includes(first), first);
    await page.waitForFunction(`(${shown})() !== ${JSON.stringify(first)}`, null, { timeout: 3000 });
    const second = await page.evaluate(shown);
    assert.ok(turns.includes(second) && second !== first, second);
    await page.screenshot({ path: path.join(sampleDir, 'browser-page1.png') });
});

check('the arrows reach the other pages', async (page, state) => {
    await page.click('#divButtons1 img[alt="Next Page"]');
    await page.waitForURL(/_ie2\.htm$/);
    assert.strictEqual(await page.title(), state.expected.pages[1].caption);
    await page.click('#divButtons1 img[alt="Next Page"]');
    await page.waitForURL(/_ie3\.htm$/);
    assert.ok((await page.innerText('#div2Frame0')).includes('Hello 3'));
    await page.click('#divButtons1 img[alt="First Page"]');
    await page.waitForURL(/_ie1\.htm$/);
    await page.click('#divButtons1 img[alt="Last Page"]');
    await page.waitForURL(/_ie3\.htm$/);
    await page.click('#divButtons1 img[alt="Previous Page"]');
    await page.waitForURL(/_ie2\.htm$/);
});

check('the page script takes the music list as the page stores it', async (page, state) => {
    // A page of its own: the slideshow moves on from page 2 while its sounds may still be
    // loading, and those aborted loads are no fault of the page.
    const own = await page.context().browser().newPage({ viewport: { width: 800, height: 600 } });
    const errors = [];
    own.on('pageerror', error => errors.push(String(error)));
    own.on('console', message => { if (message.type() === 'error') errors.push(message.text()); });
    try {
        await own.goto(pathToFileURL(path.join(sampleDir, '$QLO$_ie2.htm')).href);
        await own.waitForFunction(() => typeof iarMusic !== 'undefined' && iarMusic[2] && iarMusic[2].objEmbed);
        const found = await own.evaluate(() => ({
            lengths: [iarMusic[1].lLength, iarMusic[2].lLength],
            playCount: iarMusic.ilMusicPlayCount,
            random: iarMusic.ibMusicPlayRandom,
            count: iarMusic.iiMusicCount,
            elements: [1, 2].map(i => iarMusic[i].objEmbed && iarMusic[i].objEmbed.getAttribute('src')),
        }));
        const music = state.expected.music;
        assert.deepStrictEqual(found, { lengths: music.lengths, playCount: music.playCount,
                                        random: music.random, count: 2, elements: ['a.wav', 'b.wav'] });
        assert.deepStrictEqual(errors, [], 'script errors');
    } finally {
        await own.close();
    }
});

check('the layer page sends a current browser to the page for it', async (page) => {
    await page.goto(pathToFileURL(path.join(sampleDir, '$QLO$_nc2.htm')).href);
    await page.waitForURL(/_ie2\.htm$/);
    await page.waitForTimeout(500);
    assert.ok(/_ie2\.htm$/.test(page.url()), page.url());
});

check('a web card gives the visitor its text box', async (page) => {
    const cardDir = sampleDir + '-webcard';
    const expected = JSON.parse(fs.readFileSync(path.join(cardDir, 'expected.json'), 'utf8'));
    await page.goto(pathToFileURL(path.join(cardDir, '$QLO$_ie1.htm')).href);
    await page.waitForFunction(() => getComputedStyle(document.getElementById('divPage')).visibility === 'visible');
    const box = expected.box;
    const found = await page.$eval('#' + box.id, element => {
        const r = element.getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    for (const key of ['left', 'top', 'width', 'height'])
        assert.ok(Math.abs(found[key] - box[key]) <= 2, `${box.id} ${key}: ${found[key]} for ${box[key]}`);
    // The page script knows the box and the card mode, and the visitor types straight in.
    const state = await page.evaluate(() => ({
        isBox: iobjTextBox === document.querySelector('#div0Frame0 textarea'),
        forEmail: anbForWebEmail,
        focused: document.activeElement === iobjTextBox,
        text: iobjTextBox && iobjTextBox.value,
    }));
    assert.deepStrictEqual(state, { isBox: true, forEmail: true, focused: true, text: 'Your Message here' });
    await page.keyboard.press('End');
    await page.keyboard.type(' from Ben');
    assert.strictEqual(await page.evaluate(() => iobjTextBox.value), 'Your Message here from Ben');
    const inside = await page.$eval('#div0Frame0 textarea', (element, frame) => {
        const r = element.getBoundingClientRect();
        return r.left >= frame.left - 1 && r.top >= frame.top - 1 && r.width > 100;
    }, found);
    assert.ok(inside, 'the text box stands in the title\'s box');
    await page.screenshot({ path: path.join(cardDir, 'browser-card.png') });
});

// What a page of the hostile mail shows: elements the mail's texts made, and addresses that
// would run a script.
function injected() {
    const scripted = /^[\x00-\x20]*(javascript|vbscript|data):/i;
    return {
        elements: [...document.querySelectorAll('[id^="hostile"]')].map(e => e.outerHTML),
        links: [...document.querySelectorAll('*')].flatMap(e => [...e.attributes])
            .filter(a => /^(href|src|action|formaction)$/i.test(a.name) && scripted.test(a.value))
            .map(a => a.name + '=' + a.value),
        ran: window.hostile !== undefined,
    };
}
const Clean = { elements: [], links: [], ran: false };

check('a hostile mail\'s texts stay text in its pages and its Web-page mails', async (page) => {
    const hostileDir = sampleDir + '-hostile';
    const own = await page.context().browser().newPage({ viewport: { width: 800, height: 600 } });
    const dialogs = [];
    own.on('dialog', dialog => { dialogs.push(dialog.message()); dialog.dismiss(); });
    let popups = 0;
    own.on('popup', () => popups++);
    try {
        await own.goto(pathToFileURL(path.join(hostileDir, 'pages', '$QLO$_ie1.htm')).href);
        await own.waitForFunction(() => getComputedStyle(document.getElementById('divPage')).visibility === 'visible');
        assert.strictEqual(await own.title(), '</title><b id=hostile-caption>');
        assert.deepStrictEqual(await own.evaluate(injected), Clean);
        // The message shows as it was written; no target of the mail opens.
        await own.click('#div0');
        for (let m = 1; m <= 5; m++) await own.click(`#div${m}`);
        // As in a page set written by others: the page script opens no script address either.
        await own.evaluate(() => {
            const targets = ['javascript:window.hostile=1', ' \tJava\nScript:window.hostile=1',
                             'data:text/html,<b id=hostile-data>', 'vbscript:hostile', 'file:///etc/hostile',
                             '//example.invalid/hostile', '..', '%2e%2e'];
            targets.forEach((target, m) => { iarAniDivData[1 + m % 5].sClickApplication = target; fvAniOnClick(1 + m % 5); });
        });
        await own.waitForTimeout(300);
        assert.deepStrictEqual(dialogs, ['</script><b id=hostile-message>\'\'\'']);
        assert.strictEqual(popups, 0);
        assert.deepStrictEqual(await own.evaluate(injected), Clean);
        // The mails' bodies with their parts, scripts running as far as a reader lets them.
        for (const type of [1, 2]) {
            await own.goto(pathToFileURL(path.join(hostileDir, 'mail', `type${type}.htm`)).href);
            await own.waitForLoadState('load');
            assert.deepStrictEqual(await own.evaluate(injected), Clean, `type ${type}`);
        }
        // The page script inside the first body is whole: it holds the message as its text.
        await own.goto(pathToFileURL(path.join(hostileDir, 'mail', 'type1.htm')).href);
        await own.waitForLoadState('load');
        assert.strictEqual(await own.evaluate(() => iarAniDivData[0].sClickMessage),
                           '</script><b id=hostile-message>\'\'\'');
        await own.goto(pathToFileURL(path.join(hostileDir, 'mail', 'type2.htm')).href);
        assert.ok((await own.evaluate(() => document.body.innerText)).includes('</script><b id=hostile-text>'));
    } finally {
        await own.close();
    }
});

main(async () => {
    writeSample(testProgram, 'BrowserSample.*:HostileMail.*', sampleDir);
    const expected = JSON.parse(fs.readFileSync(path.join(sampleDir, 'expected.json'), 'utf8'));
    const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
    const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
    await runChecks(browser, page, { state: { expected } });
});
