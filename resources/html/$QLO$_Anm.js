// Object run time of a page: the data that a page's script gives for each object, the
// random move inside the page, recorded paths and click actions.
var aniEXPLORE_ACTION_REPEAT = 0;
var aniEXPLORE_ACTION_SWING = 1;
var aniEXPLORE_WHENFINISH_STAY = 0;
var aniEXPLORE_WHENFINISH_HIDE = 1;
// The page runs as the page window does at its relative speed: one move of every object
// per tick, a recorded path one point per tick (the pace it was drawn at).
var aniPAGE_SPEED = 50;
var aniTICK = 100 + Math.round(1000 / aniPAGE_SPEED); // milliseconds between moves
var aniROAM_SPEED = 50;  // twips: the page window's roaming step
var aniTWIPS_PER_PIXEL = 15;
var aniFRAME_TICKS = 10; // a title shows each text frame for ten ticks of 100 ms
var aniMAX_SOUND_REPEAT = 10; // the most times the page window plays a click sound

function fobjAniMakeDivData()
{
    return { iLeft: 0, iTop: 0, bRoam: false, bClick: false, sClickSound: '',
             iClickSoundRepeat: 0, sClickMessage: '', sClickApplication: '',
             iExploreUBound: -1, iExploreIndex: 0, bHasBackground: false, bHas3D: false,
             iFrameUBound: -1, iFrameIndex: 0, iFrameBorderWidth: 0 };
}

function faryAniMakeArray(aiUBound)
{
    var lary = new Array();
    for (var i = 0; i <= aiUBound; i++) lary[i] = fobjAniMakeDivData();
    return lary;
}

function fbAniReducedMotion()
{
    return !!(window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches);
}

// The elements of one object: its box and its text frames, which move together.
function faryAniElements(aiObject)
{
    var lary = [];
    var lsPrefix = 'div' + aiObject;
    var lobjAll = document.querySelectorAll('[id^="' + lsPrefix + '"]');
    for (var i = 0; i < lobjAll.length; i++) {
        var lsRest = lobjAll[i].id.substring(lsPrefix.length);
        if (lsRest === '' || /^Frame\d+(3D)?$/.test(lsRest)) lary.push(lobjAll[i]);
    }
    return lary;
}

function fobjAniSize(aiObject)
{
    var lary = faryAniElements(aiObject);
    var liWidth = 0, liHeight = 0;
    for (var i = 0; i < lary.length; i++) {
        liWidth = Math.max(liWidth, lary[i].offsetWidth);
        liHeight = Math.max(liHeight, lary[i].offsetHeight);
    }
    return { iWidth: liWidth, iHeight: liHeight };
}

// Places the object's top left at (x, y) of the page: each element keeps its own offset.
function fvAniMoveTo(aiObject, aiX, aiY)
{
    var lobjData = iarAniDivData[aiObject];
    if (!lobjData.aryElements) {
        lobjData.aryElements = faryAniElements(aiObject);
        lobjData.aryBase = [];
        for (var i = 0; i < lobjData.aryElements.length; i++) {
            var lobj = lobjData.aryElements[i];
            lobjData.aryBase[i] = { iLeft: parseInt(lobj.style.left, 10) || 0,
                                    iTop: parseInt(lobj.style.top, 10) || 0 };
        }
    }
    var liDX = Math.round(aiX) - lobjData.iLeft, liDY = Math.round(aiY) - lobjData.iTop;
    for (var j = 0; j < lobjData.aryElements.length; j++) {
        lobjData.aryElements[j].style.left = (lobjData.aryBase[j].iLeft + liDX) + 'px';
        lobjData.aryElements[j].style.top = (lobjData.aryBase[j].iTop + liDY) + 'px';
    }
    lobjData.iX = aiX;
    lobjData.iY = aiY;
}

function fvAniHide(aiObject)
{
    iarAniDivData[aiObject].bHidden = true;
    var lary = faryAniElements(aiObject);
    for (var i = 0; i < lary.length; i++) lary[i].style.visibility = 'hidden';
}

// One step of a roaming object: legs of random direction and length that bounce off the
// page's edges, as the page window roams (steps in twips turned into pixels).
function fdAniRoamAxisStep(aobj, adOuter)
{
    var ldMagnitude = aobj.dMagnitude;
    if (ldMagnitude != 0 && Math.random() < 0.5) return ldMagnitude;
    aobj.dMagnitude = adOuter * ldMagnitude / 5000;
    return Math.random() * aobj.dMagnitude;
}

function fvAniRoamStep(aiObject)
{
    var lobj = iarAniDivData[aiObject];
    var lobjSize = fobjAniSize(aiObject);
    var liMaxX = Math.max(0, iarAniDivData.iCardWidth - lobjSize.iWidth);
    var liMaxY = Math.max(0, iarAniDivData.iCardHeight - lobjSize.iHeight);
    if (lobj.iX === undefined) { lobj.iX = lobj.iLeft; lobj.iY = lobj.iTop; }
    if (lobj.dMagnitude === undefined) {
        lobj.dMagnitude = aniROAM_SPEED;
        lobj.bNewLeg = true;
        lobj.dDX = 0;
        lobj.dDY = 0;
    }
    if (lobj.dMagnitude < 30 || lobj.dMagnitude > 100 || lobj.bNewLeg) {
        var liSignX = Math.random() < 0.5 ? -1 : 1;
        var liSignY = Math.random() < 0.5 ? -1 : 1;
        lobj.bNewLeg = false;
        lobj.dMagnitude = Math.min(Math.max(lobj.dMagnitude, 30), 100);
        if (Math.random() < 0.5)
            lobj.dDX = liSignX * fdAniRoamAxisStep(lobj, iarAniDivData.iCardWidth * aniTWIPS_PER_PIXEL);
        if (Math.random() < 0.5)
            lobj.dDY = liSignY * fdAniRoamAxisStep(lobj, iarAniDivData.iCardHeight * aniTWIPS_PER_PIXEL);
    }
    var ldX = lobj.iX + lobj.dDX / aniTWIPS_PER_PIXEL, ldY = lobj.iY + lobj.dDY / aniTWIPS_PER_PIXEL;
    if (ldX < 0) { ldX = 0; lobj.bNewLeg = true; }
    else if (ldX >= liMaxX) { ldX = liMaxX; lobj.bNewLeg = true; }
    if (ldY < 0) { ldY = 0; lobj.bNewLeg = true; }
    else if (ldY >= liMaxY) { ldY = liMaxY; lobj.bNewLeg = true; }
    if (ldX == lobj.iX && ldY == lobj.iY) lobj.bNewLeg = true;
    else fvAniMoveTo(aiObject, ldX, ldY);
}

// The point list of one pass: forward, and back again for a swing.
function faryAniExplorePoints(aobj)
{
    var lary = [];
    for (var i = 0; i <= aobj.iExploreUBound; i++)
        lary.push({ x: aobj.iExploreLeft[i], y: aobj.iExploreTop[i] });
    if (aobj.iExploreAction == aniEXPLORE_ACTION_SWING)
        for (var j = aobj.iExploreUBound - 1; j >= 0; j--)
            lary.push({ x: aobj.iExploreLeft[j], y: aobj.iExploreTop[j] });
    return lary;
}

function fvAniExploreEnd(aiObject)
{
    var lobj = iarAniDivData[aiObject];
    lobj.bExploreDone = true;
    if (lobj.iExploreWhenFinish == aniEXPLORE_WHENFINISH_HIDE) fvAniHide(aiObject);
}

// One point of the path per tick. A swing runs there and back, which is one pass; the
// object stays at (or leaves from) where the last pass ends. A repeat time of 0 runs for
// ever.
function fvAniExploreStep(aiObject)
{
    var lobj = iarAniDivData[aiObject];
    if (lobj.bExploreDone) return;
    if (!lobj.iExploreDirection) {
        lobj.iExploreDirection = 1;
        lobj.iExploreIndex = 0;
        lobj.iPass = 0;
    }
    var liCount = lobj.iExploreUBound + 1;
    var liIndex = lobj.iExploreIndex;
    if (liIndex >= 0 && liIndex < liCount) {
        fvAniMoveTo(aiObject, lobj.iExploreLeft[liIndex], lobj.iExploreTop[liIndex]);
        lobj.iExploreIndex += lobj.iExploreDirection;
        return;
    }
    var lbSwing = lobj.iExploreAction == aniEXPLORE_ACTION_SWING;
    if (!lbSwing || liIndex < 0) {
        lobj.iPass++;
        if (lobj.iExploreRepeatTime > 0 && lobj.iPass >= lobj.iExploreRepeatTime) {
            fvAniExploreEnd(aiObject);
            return;
        }
    }
    lobj.iExploreIndex = 0;
    if (lbSwing) {
        if (lobj.iExploreDirection == 1) {
            lobj.iExploreDirection = -1;
            lobj.iExploreIndex = liCount - 1;
        } else {
            lobj.iExploreDirection = 1;
        }
    }
}

// Without motion an explored object goes to where its path ends; a roaming one stays.
function fvAniSettle(aiObject)
{
    var lobj = iarAniDivData[aiObject];
    if (lobj.iExploreUBound < 0) return;
    var lary = faryAniExplorePoints(lobj);
    fvAniMoveTo(aiObject, lary[lary.length - 1].x, lary[lary.length - 1].y);
    fvAniExploreEnd(aiObject);
}

function fvAniTick()
{
    for (var i = 0; i < iarAniDivData.length; i++) {
        var lobj = iarAniDivData[i];
        if (lobj.iExploreUBound >= 0) fvAniExploreStep(i);
        else if (lobj.bRoam) fvAniRoamStep(i);
    }
}

// Shows text frame aiFrame of a title, with its 3-D copy, and hides the others.
function fvAniShowFrame(aiObject, aiFrame)
{
    var lobj = iarAniDivData[aiObject];
    lobj.iFrameIndex = aiFrame;
    if (lobj.bHidden) return;
    for (var f = 0; f <= lobj.iFrameUBound; f++) {
        var lsVisibility = f == aiFrame ? 'visible' : 'hidden';
        var laryIds = ['div' + aiObject + 'Frame' + f, 'div' + aiObject + 'Frame' + f + '3D'];
        for (var k = 0; k < laryIds.length; k++) {
            var lobjFrame = document.getElementById(laryIds[k]);
            if (lobjFrame) lobjFrame.style.visibility = lsVisibility;
        }
    }
}

function fvAniFrameTick()
{
    iarAniDivData.iFrameTicks = (iarAniDivData.iFrameTicks || 0) + 1;
    if (iarAniDivData.iFrameTicks < aniFRAME_TICKS) return;
    iarAniDivData.iFrameTicks = 0;
    for (var i = 0; i < iarAniDivData.length; i++) {
        var lobj = iarAniDivData[i];
        if (lobj.iFrameUBound > 0)
            fvAniShowFrame(i, lobj.iFrameIndex >= lobj.iFrameUBound ? 0 : lobj.iFrameIndex + 1);
    }
}

function fvAniGo()
{
    if (!iarAniDivData) return;
    var lbMoving = false, lbFrames = false;
    for (var i = 0; i < iarAniDivData.length; i++) {
        var lobj = iarAniDivData[i];
        if (lobj.iExploreUBound >= 0 || lobj.bRoam) lbMoving = true;
        if (lobj.iFrameUBound > 0) lbFrames = true;
    }
    if (lbFrames && !iarAniDivData.iFrameTimer)
        iarAniDivData.iFrameTimer = window.setInterval(fvAniFrameTick, 100);
    if (!lbMoving) return;
    if (fbAniReducedMotion()) {
        for (var j = 0; j < iarAniDivData.length; j++) fvAniSettle(j);
        return;
    }
    window.setInterval(fvAniTick, aniTICK);
}

// What a click opens: an "http:", "https:" or "mailto:" address; without a scheme, an
// address with "@" is an e-mail address and one starting "www." a Web address, and anything
// else a file beside the page, named bare. Any other target (a script address above all)
// opens nothing: the page set may come from anyone.
function fsAniTarget(asTarget)
{
    // As a browser reads an address: no tabs or line breaks, no controls or blanks at the ends.
    var lsTarget = String(asTarget).replace(/[\t\n\r]/g, '').replace(/^[\x00-\x20]+|[\x00-\x20]+$/g, '');
    var laryScheme = /^([A-Za-z][A-Za-z0-9+.-]*):/.exec(lsTarget);
    if (laryScheme) return /^(https?|mailto)$/i.test(laryScheme[1]) ? lsTarget : '';
    if (lsTarget.indexOf('@') >= 0) return 'mailto:' + lsTarget;
    if (/^www\./i.test(lsTarget)) return 'http://' + lsTarget;
    if (/[\/\\]/.test(lsTarget) || /^(\.|%2e){1,2}$/i.test(lsTarget)) return '';
    return lsTarget;
}

function fvAniPlayClickSound(aiObject, aiRepeat)
{
    var lobjSound = document.getElementById('div' + aiObject + 'Sound');
    if (!lobjSound || typeof lobjSound.play != 'function') return;
    var liLeft = Math.min(Math.max(1, aiRepeat), aniMAX_SOUND_REPEAT);
    lobjSound.onended = function () {
        if (--liLeft > 0) fvMusicPlayOne(lobjSound);
    };
    lobjSound.currentTime = 0;
    fvMusicPlayOne(lobjSound);
}

// As the page window does it: the page voice stops, the message shows, the target opens
// and the sound plays its times.
function fvAniOnClick(aiObject)
{
    var lobj = iarAniDivData ? iarAniDivData[aiObject] : null;
    if (!lobj || !lobj.bClick) return true;
    if (lobj.sClickSound && typeof fvMusicPause == 'function') fvMusicPause();
    if (lobj.sClickMessage) window.alert(lobj.sClickMessage);
    var lsTarget = lobj.sClickApplication ? fsAniTarget(lobj.sClickApplication) : '';
    if (lsTarget) window.open(lsTarget, '_blank');
    if (lobj.sClickSound) fvAniPlayClickSound(aiObject, lobj.iClickSoundRepeat);
    return false;
}

function fvAniOnMouseMove(aiObject, abOver)
{
}

// Layer browsers: the release on an object's layer runs its click action.
function fvNCDivEvent(aobjEvent, aiObject)
{
    if (aobjEvent && aobjEvent.type && aobjEvent.type.toLowerCase() == 'mouseup')
        return fvAniOnClick(aiObject);
    return true;
}
