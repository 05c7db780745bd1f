// Object animation in Debian's chromium, on a page written from its description: a path
// recorded in the page window replays one point per tick of the page's clock in its
// pattern and then leaves, and roaming moves at the page window's pace inside the page.
// Usage: node animation.test.js TEST_HTML_PROGRAM SAMPLE_FOLDER CHROMIUM
'use strict';
const { chromium } = require('playwright-core');
const assert = require('assert');
const path = require('path');
const { pathToFileURL } = require('url');
const { check, writeSample, runChecks, main } = require('./checks');

const [testProgram, sampleDir, chromiumPath] = process.argv.slice(2);
const animDir = sampleDir + '-anim';
const TICK = 120;              // the page window's clock at relative speed 50
const ROAM_MAX_STEP = 100 / 15; // pixels: the longest roaming step on one axis

async function open(page) {
    await page.goto(pathToFileURL(path.join(animDir, '$QLO$_ie1.htm')).href);
    await page.waitForFunction(() => getComputedStyle(document.getElementById('divPage')).visibility === 'visible');
}

// Every move the run time gives an object from now on, with its time, relative to the page.
function record(page, object, restart) {
    return page.evaluate(([object, restart]) => {
        window.moves = [];
        const inner = document.getElementById('divPageInner').getBoundingClientRect();
        const element = document.getElementById('div' + object);
        const moveTo = fvAniMoveTo;
        fvAniMoveTo = (o, x, y) => {
            moveTo(o, x, y);
            if (o !== object) return;
            const r = element.getBoundingClientRect();
            window.moves.push({ t: performance.now(), x: r.left - inner.left, y: r.top - inner.top,
                                dx: x, dy: y });
        };
        if (restart) {
            const data = iarAniDivData[object];
            data.iExploreDirection = 0;
            data.bExploreDone = false;
        }
    }, [object, restart]);
}

function median(values) {
    const sorted = values.slice().sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

check('a recorded swing replays point by point, twice there and back, then leaves', async (page) => {
    await open(page);
    await record(page, 1, true);
    await page.waitForFunction(() => iarAniDivData[1].bExploreDone, null, { timeout: 10000 });
    const moves = await page.evaluate(() => window.moves);
    const xs = [40, 120, 200, 120, 40], ys = [30, 30, 90, 150, 150];
    // As the page window plays it: forward, the last point again going back, back to 0,
    // point 0 again going forward...
    const order = [0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0];
    assert.strictEqual(moves.length, order.length, JSON.stringify(moves));
    order.forEach((p, i) => {
        assert.ok(Math.abs(moves[i].x - xs[p]) <= 1 && Math.abs(moves[i].y - ys[p]) <= 1,
                  `move ${i}: ${JSON.stringify(moves[i])} is not point ${p}`);
    });
    const gaps = moves.slice(1).map((m, i) => m.t - moves[i].t);
    const typical = median(gaps);
    assert.ok(typical > TICK - 30 && typical < TICK + 30, `a point every ${typical} ms`);
    assert.strictEqual(await page.$eval('#div1', e => getComputedStyle(e).visibility), 'hidden');
});

check('roaming keeps the page window\'s pace and stays inside the page', async (page) => {
    await open(page);
    await record(page, 0, false);
    await page.waitForTimeout(3000);
    const moves = await page.evaluate(() => window.moves);
    const size = await page.evaluate(() => ({ w: iarAniDivData.iCardWidth, h: iarAniDivData.iCardHeight,
                                              box: document.getElementById('div0').getBoundingClientRect() }));
    assert.ok(moves.length >= 10, `${moves.length} moves`);
    const gaps = moves.slice(1).map((m, i) => m.t - moves[i].t);
    const typical = median(gaps);
    assert.ok(typical > TICK - 30 && typical < TICK + 30, `a move every ${typical} ms`);
    for (let i = 1; i < moves.length; i++) {
        assert.ok(Math.abs(moves[i].dx - moves[i - 1].dx) <= ROAM_MAX_STEP + 1e-6 &&
                  Math.abs(moves[i].dy - moves[i - 1].dy) <= ROAM_MAX_STEP + 1e-6,
                  `step ${i}: ${JSON.stringify([moves[i - 1], moves[i]])}`);
        assert.ok(moves[i].x >= -0.5 && moves[i].y >= -0.5 &&
                  moves[i].x + size.box.width <= size.w + 0.5 &&
                  moves[i].y + size.box.height <= size.h + 0.5, JSON.stringify(moves[i]));
    }
    await page.screenshot({ path: path.join(animDir, 'browser-anim.png') });
});

main(async () => {
    writeSample(testProgram, 'ScriptSample.WritesAnimationPage', sampleDir);
    const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
    const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
    await runChecks(browser, page, { watch: ['console', 'pageerror'] });
});
