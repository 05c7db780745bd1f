// Opens the Web-page mails as they arrived over SMTP (written by the send tests with each
// "cid:" address replaced by its extracted part) in Debian's chromium, three ways: scripts
// on; scripts off; and with scripts, event attributes and <noscript> removed, as a reader
// that strips them shows the mail. Each way shows the page, live or as its picture: the
// screen is never an empty page. Screenshots are kept beside the mails.
// Usage: node received.test.js TEST_SEND_PROGRAM SAMPLE_FOLDER CHROMIUM
'use strict';
const { chromium } = require('playwright-core');
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { check, writeSample, runChecks, main } = require('./checks');

const [testProgram, sampleDir, chromiumPath] = process.argv.slice(2);
const mailDir = sampleDir + '-received';
const Viewport = { width: 1000, height: 760 };

// What a reader that strips active content leaves of a body.
function stripped(html) {
    return html
        .replace(/<script\b[\s\S]*?<\/script\s*>/gi, '')
        .replace(/<noscript\b[\s\S]*?<\/noscript\s*>/gi, '')
        .replace(/\s+on[a-z]+\s*=\s*("[^"]*"|'[^']*'|[^\s>]+)/gi, '');
}

// How much of a screenshot is not its most common colour, and how many colours it has;
// decoded by the browser in a page of its own.
async function inkOf(decoder, png) {
    return decoder.evaluate(async data => {
        const image = new Image();
        image.src = 'data:image/png;base64,' + data;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, image.width, image.height).data;
        const counts = new Map();
        for (let i = 0; i < pixels.length; i += 4) {
            const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
            counts.set(key, (counts.get(key) || 0) + 1);
        }
        const most = Math.max(...counts.values());
        const total = pixels.length / 4;
        return { ink: (total - most) / total, colours: counts.size };
    }, png.toString('base64'));
}

// What the reader shows: the page picture (loaded, in sight) or the live page's frame.
async function shown(page) {
    return page.evaluate(() => {
        const inSight = element => {
            if (!element) return false;
            const style = getComputedStyle(element);
            const box = element.getBoundingClientRect();
            return style.display !== 'none' && style.visibility !== 'hidden' && box.width > 100 &&
                   box.height > 100 && box.top < innerHeight && box.left < innerWidth;
        };
        const picture = document.getElementById('qloPagePicture');
        return {
            picture: inSight(picture) && picture.complete && picture.naturalWidth > 100,
            live: inSight(document.getElementById('divPage')),
            wide: document.documentElement.scrollWidth > innerWidth,
            text: document.body.innerText,
        };
    });
}

const Ways = [
    { name: 'scripts on', scripts: true, strip: false },
    { name: 'scripts off', scripts: false, strip: false },
    { name: 'stripped', scripts: true, strip: true },
];

for (const type of [1, 2])
    for (const way of Ways)
        check(`type ${type} with ${way.name} shows the page`, async (page, state) => {
            let file = path.join(mailDir, `type${type}.htm`);
            if (way.strip) {
                const source = fs.readFileSync(file, 'utf8');
                const left = stripped(source);
                assert.ok(!/<script|<noscript|\son[a-z]+=/i.test(left), 'not stripped');
                file = path.join(mailDir, `type${type}-stripped.htm`);
                fs.writeFileSync(file, left);
            }
            const reader = way.scripts ? page : state.noScripts;
            await reader.goto(pathToFileURL(file).href);
            await reader.waitForLoadState('load');
            // The live page's first frame turns within a second.
            if (way.scripts) await reader.waitForTimeout(1200);
            const seen = await shown(reader);
            assert.deepStrictEqual(state.failed.splice(0), [], 'failed requests without scripts');
            const live = type === 1 && way.scripts && !way.strip;
            if (live) {
                assert.ok(seen.live && !seen.picture, JSON.stringify(seen));
                assert.ok(seen.text.includes('Happy birthday'), seen.text);
            } else {
                assert.ok(seen.picture && !seen.live, JSON.stringify(seen));
                // The picture fits the window: no sideways scrolling.
                assert.ok(!seen.wide, 'wider than the window');
            }
            const png = await reader.screenshot({
                path: path.join(mailDir, `received-type${type}-${way.name.replace(' ', '-')}.png`) });
            const look = await inkOf(state.decoder, png);
            // An empty page is one colour; the card has words, a green picture and a frame.
            assert.ok(look.ink > 0.02 && look.colours > 20, JSON.stringify(look));
            if (type === 2)
                for (const words of ['Happy birthday', 'from Ann', 'Play the voice'])
                    assert.ok(seen.text.includes(words), seen.text);
        });

main(async () => {
    writeSample(testProgram, 'ReceivedWebPage.*', sampleDir);
    const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
    const page = await browser.newPage({ viewport: Viewport });
    const noScripts = await (await browser.newContext({ javaScriptEnabled: false, viewport: Viewport })).newPage();
    const decoder = await browser.newPage();
    const failed = [];
    noScripts.on('requestfailed', request => failed.push(request.url()));
    await runChecks(browser, page, { state: { noScripts, decoder, failed } });
});
