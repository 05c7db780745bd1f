// The page scripts in Debian's chromium: a roaming object stays inside its page, a path
// replays through its points, click actions show their message, open their address and
// play their sound, the voice and a MIDI tune start after the first click, and a slideshow
// goes on by itself across a reload. No script fails.
// Usage: node scripts.test.js TEST_HTML_PROGRAM SAMPLE_FOLDER CHROMIUM
'use strict';
const { chromium } = require('playwright-core');
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { check, writeSample, runChecks, main } = require('./checks');

const [testProgram, sampleDir, chromiumPath] = process.argv.slice(2);
const scriptsDir = sampleDir + '-scripts';
const slidesDir = sampleDir + '-slides';
const tuneDir = sampleDir + '-tune';

function pageUrl(folder, name) { return pathToFileURL(path.join(folder, name)).href; }

async function openScripts(page) {
    await page.goto(pageUrl(scriptsDir, '$QLO$_ie1.htm'));
    await page.waitForFunction(() => getComputedStyle(document.getElementById('divPage')).visibility === 'visible');
}

function box(page, id) {
    return page.$eval('#' + id, element => {
        const r = element.getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    });
}

check('a roaming object moves and stays inside its page', async (page, state) => {
    await openScripts(page);
    const inner = await box(page, 'divPageInner');
    const start = await box(page, 'div0');
    const seen = [];
    for (let i = 0; i < 50; i++) {
        seen.push(await box(page, 'div0'));
        await page.waitForTimeout(100);
    }
    for (const b of seen) {
        assert.ok(b.left >= inner.left - 0.5 && b.right <= inner.right + 0.5, JSON.stringify(b));
        assert.ok(b.top >= inner.top - 0.5 && b.bottom <= inner.bottom + 0.5, JSON.stringify(b));
    }
    const moved = seen.filter(b => Math.abs(b.left - start.left) > 5 || Math.abs(b.top - start.top) > 5);
    assert.ok(moved.length > 10, `moved in ${moved.length} of ${seen.length} samples`);
    if (state.screenshots) await page.screenshot({ path: path.join(scriptsDir, 'browser-roam.png') });
});

check('a path passes through its points in order and stays at its end', async (page) => {
    await openScripts(page);
    // The path lines as the page script writes them, given to a still object.
    const points = [[20, 20], [220, 20], [220, 160], [60, 200]];
    // Every place the run time gives the object is noted in the page.
    const samples = await page.evaluate(points => new Promise(resolve => {
        const inner = document.getElementById('divPageInner').getBoundingClientRect();
        const element = document.getElementById('div1');
        const seen = [];
        const note = () => {
            const r = element.getBoundingClientRect();
            seen.push([r.left - inner.left, r.top - inner.top]);
        };
        const moveTo = fvAniMoveTo;
        fvAniMoveTo = (object, x, y) => {
            moveTo(object, x, y);
            if (object === 1) note();
        };
        const wait = () => iarAniDivData[1].bExploreDone ? resolve(seen) : setTimeout(wait, 50);
        const o = iarAniDivData[1];
        o.iExploreUBound = points.length - 1;
        o.iExploreIndex = 0;
        o.iExploreLeft = points.map(p => p[0]);
        o.iExploreTop = points.map(p => p[1]);
        o.iExploreAction = aniEXPLORE_ACTION_REPEAT;
        o.iExploreRepeatTime = 1;
        o.iExploreWhenFinish = aniEXPLORE_WHENFINISH_STAY;
        note();
        fvAniGo();
        wait();
    }), points);
    const inner = await box(page, 'divPageInner');
    let next = 0;
    for (const [x, y] of samples)
        if (next < points.length && Math.abs(x - points[next][0]) <= 3 && Math.abs(y - points[next][1]) <= 3) next++;
    assert.strictEqual(next, points.length, JSON.stringify(samples));
    const end = await box(page, 'div1');
    assert.ok(Math.abs(end.left - inner.left - 60) <= 1 && Math.abs(end.top - inner.top - 200) <= 1, JSON.stringify(end));
    // A repeat time of 0 keeps coming for ever.
    await page.evaluate(() => {
        const o = iarAniDivData[3];
        Object.assign(o, { iExploreUBound: 1, iExploreIndex: 0, iExploreLeft: [20, 60], iExploreTop: [140, 140],
                           iExploreAction: aniEXPLORE_ACTION_REPEAT, iExploreRepeatTime: 0,
                           iExploreWhenFinish: aniEXPLORE_WHENFINISH_HIDE });
    });
    await page.waitForFunction(() => iarAniDivData[3].iPass >= 3, null, { timeout: 5000 });
    assert.strictEqual(await page.evaluate(() => !!iarAniDivData[3].bExploreDone), false);
});

check('a click shows the message, opens the address and plays the sound twice', async (page, state) => {
    await openScripts(page);
    const dialog = page.waitForEvent('dialog');
    page.click('#div1').catch(() => {});
    const shown = await dialog;
    assert.strictEqual(shown.message(), state.expected.message);
    await shown.dismiss();

    const popup = page.waitForEvent('popup');
    await page.click('#div2');
    const opened = await popup;
    await opened.close();
    assert.deepStrictEqual(state.addresses, [state.expected.web]);

    await page.evaluate(() => {
        window.plays = 0;
        document.getElementById('div3Sound').addEventListener('playing', () => window.plays++);
    });
    await page.click('#div3');
    await page.waitForFunction(() => window.plays === 2 && document.getElementById('div3Sound').ended, null, { timeout: 5000 });
    await page.waitForTimeout(700);
    assert.strictEqual(await page.evaluate(() => window.plays), 2);
});

check('the voice and the MIDI tune start after the first click', async (page, state) => {
    await openScripts(page);
    await page.waitForTimeout(300);
    // Sound without a click is refused: the speaker bar asks for one.
    const before = await page.evaluate(() => ({
        paused: document.getElementById('PageSound').paused,
        waiting: document.getElementById('divSound').getAttribute('data-waiting'),
        visible: getComputedStyle(document.getElementById('divSound')).visibility,
        text: document.getElementById('divSound').innerText,
    }));
    assert.deepStrictEqual(before, { paused: true, waiting: 'true', visible: 'visible',
                                     text: 'Click to turn sound on or off...' });
    await page.evaluate(() => {
        window.voicePlaying = false;
        document.getElementById('PageSound').addEventListener('playing', () => window.voicePlaying = true);
    });
    await page.mouse.click(600, 400);
    await page.waitForFunction(() => window.voicePlaying, null, { timeout: 5000 });
    await page.waitForFunction(() => iiMidiNotesScheduled > 0, null, { timeout: 5000 });
    assert.strictEqual(await page.evaluate(() => iiMidiNotesScheduled), state.expected.tuneNotes);
    // The page stores no play count, which means for ever: the tune comes round again.
    await page.waitForFunction(() => iiMusicRound >= 2 && iiMusicPlaying === 1, null, { timeout: 8000 });
    // The speaker bar's "off" stops the tune.
    await page.click('#divSound div:nth-child(2)');
    assert.strictEqual(await page.evaluate(() => ibMusicOn), false);
});

check('a crafted tune leaves the page answering clicks', async (page) => {
    const expected = JSON.parse(fs.readFileSync(path.join(tuneDir, 'expected.json'), 'utf8'));
    await page.goto(pageUrl(tuneDir, '$QLO$_ie1.htm'));
    await page.waitForFunction(() => getComputedStyle(document.getElementById('divPage')).visibility === 'visible');
    // The tune is read when its sound starts: at once, or at the first click where the browser
    // waits for one. A page stuck in it answers no more.
    await page.mouse.click(600, 400);
    await page.waitForFunction(() => Array.isArray(iarMusic[1].objEmbed.aryMidiNotes), null, { timeout: 5000 });
    assert.strictEqual(await page.evaluate(() => iarMusic[1].objEmbed.aryMidiNotes.length), expected.notesBeforeDamage);
    await page.evaluate(() => {
        window.clicks = 0;
        document.addEventListener('click', () => window.clicks++);
    });
    await page.mouse.click(300, 300);
    await page.waitForFunction(() => window.clicks === 1, null, { timeout: 5000 });
});

check('reduced motion keeps a roaming object still', async (page) => {
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await openScripts(page);
    const start = await box(page, 'div0');
    await page.waitForTimeout(1000);
    assert.deepStrictEqual(await box(page, 'div0'), start);
    await page.emulateMedia({ reducedMotion: 'no-preference' });
});

check('a slideshow advances by itself and goes on after a reload', async (page, state) => {
    await page.goto(pageUrl(slidesDir, '$QLO$_ie1.htm'));
    await page.waitForURL(/_ie2\.htm$/, { timeout: 5000 });
    if (state.screenshots) await page.screenshot({ path: path.join(slidesDir, 'browser-slide.png') });
    await page.waitForTimeout(1200);
    // A reload keeps its count: the next page follows within the rest of the interval.
    const reloaded = Date.now();
    await page.reload();
    await page.waitForURL(/_ie3\.htm$/, { timeout: 5000 });
    assert.ok(Date.now() - reloaded < 1900, `${Date.now() - reloaded} ms after the reload`);
    assert.ok(await page.evaluate(() => sessionStorage.getItem('SlideCookie')));
    await page.waitForURL(/_ie1\.htm$/, { timeout: 5000 });
    // The slideshow control stops it, and the stop holds over a reload.
    await page.click('#divButtons1 img[alt="Stop Slide Show"]');
    await page.reload();
    await page.waitForTimeout(3000);
    assert.ok(/_ie1\.htm/.test(page.url()), page.url());
    assert.strictEqual(await page.$eval('#divButtons2 a[onclick*="false"] img', e => e.style.opacity), '0.4');
    // A stopped show's control offers to start it again, and does.
    const captions = () => page.$$eval('#divButtons1 a[onclick*="false"], #divButtons2 a[onclick*="false"]',
        links => links.map(a => a.textContent || a.querySelector('img').alt));
    assert.deepStrictEqual(await captions(), Array(4).fill('Start Slide Show'));
    await page.click('#divButtons2 >> text=Start Slide Show');
    assert.deepStrictEqual(await captions(), Array(4).fill('Stop Slide Show'));
    await page.waitForURL(/_ie2\.htm/, { timeout: 5000 });
    await page.click('#divButtons1 img[alt="Stop Slide Show"]');
    // In random order the next page is any other page.
    const next = await page.evaluate(() => {
        istSlideDivData.bRandom = true;
        const seen = {};
        for (let i = 0; i < 200; i++) seen[fiSlideNextPage()] = true;
        return Object.keys(seen).sort();
    });
    assert.deepStrictEqual(next, ['1', '3']);
    await page.evaluate(() => sessionStorage.clear());
});

main(async () => {
    writeSample(testProgram, 'ScriptSample.*', sampleDir);
    const expected = JSON.parse(fs.readFileSync(path.join(scriptsDir, 'expected.json'), 'utf8'));
    // Sound waits for the reader's click, as in a desktop browser.
    const browser = await chromium.launch({ executablePath: chromiumPath,
                                            args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'] });
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    // Addresses opened by a click are not followed.
    const addresses = [];
    await context.route(/^https?:/, route => { addresses.push(route.request().url()); route.abort(); });
    const page = await context.newPage();
    await runChecks(browser, page, { state: { expected, addresses, screenshots: true } });
});
