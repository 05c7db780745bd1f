// Sound run time of a page: the page voice (entry 0), then the music entries, the list
// played the page's play count of times (in random order when asked).
var ibMusicOn = false;
var iiMusicPlaying = -1;
var iiMusicRound = 0;
var ibMusicWaitingForClick = false;

function faryMusicMakeArray(aiCount)
{
    var lary = new Array();
    for (var i = 0; i <= aiCount; i++) lary[i] = { lLength: 0, objEmbed: null };
    lary.iiMusicCount = aiCount;
    lary.ilMusicPlayCount = 0;
    lary.ibMusicPlayRandom = false;
    return lary;
}

function fobjMusicElement(asName)
{
    if (document.getElementById) return document.getElementById(asName);
    return document.embeds ? document.embeds[asName] : null;
}

// Browsers refuse to start sound before the reader has touched the page: the speaker bar
// then asks for a click, and the first click anywhere starts the sound.
function fvMusicRefused()
{
    if (ibMusicWaitingForClick) return;
    ibMusicWaitingForClick = true;
    var lobjBar = fobjMusicElement('divSound');
    if (lobjBar) {
        lobjBar.style.visibility = 'visible';
        lobjBar.setAttribute('data-waiting', 'true');
    }
    document.addEventListener('click', fvMusicFirstClick, true);
}

function fvMusicFirstClick(aobjEvent)
{
    document.removeEventListener('click', fvMusicFirstClick, true);
    ibMusicWaitingForClick = false;
    var lobjBar = fobjMusicElement('divSound');
    if (lobjBar) lobjBar.removeAttribute('data-waiting');
    // A click on the speaker bar's own buttons decides for itself.
    if (lobjBar && lobjBar.contains(aobjEvent.target)) return;
    if (ibMusicOn) fvMusicPlayCurrent();
}

function fvMusicPlayOne(aobj)
{
    if (!aobj || typeof aobj.play != 'function') return;
    var lresult = aobj.play();
    if (lresult && typeof lresult.catch == 'function')
        lresult.catch(function (aobjError) {
            if (aobjError && aobjError.name == 'NotAllowedError') fvMusicRefused();
        });
}

function fobjMusicEntry(aiIndex)
{
    return iarMusic && iarMusic[aiIndex] ? iarMusic[aiIndex].objEmbed : null;
}

// The music entries of one round, in order or shuffled.
function faryMusicOrder()
{
    var lary = [];
    for (var i = 1; i <= iarMusic.iiMusicCount; i++) if (fobjMusicEntry(i)) lary.push(i);
    if (iarMusic.ibMusicPlayRandom)
        for (var j = lary.length - 1; j > 0; j--) {
            var k = Math.floor(Math.random() * (j + 1));
            var t = lary[j]; lary[j] = lary[k]; lary[k] = t;
        }
    return lary;
}

function fvMusicPlayCurrent()
{
    if (iiMusicPlaying < 0) return;
    fvMusicStart(fobjMusicEntry(iiMusicPlaying));
}

function fvMusicStart(aobj)
{
    if (!aobj) return;
    if (aobj.bMidi) fvMidiPlay(aobj);
    else fvMusicPlayOne(aobj);
}

// Called when an entry ends: the next one, the next round, or silence.
function fvMusicNext()
{
    if (!ibMusicOn) return;
    if (!iarMusic.aryOrder || iarMusic.iiOrderIndex + 1 >= iarMusic.aryOrder.length) {
        iiMusicRound++;
        // A play count of 0 repeats the list for ever.
        if (iarMusic.ilMusicPlayCount > 0 && iiMusicRound > iarMusic.ilMusicPlayCount) { iiMusicPlaying = -1; return; }
        iarMusic.aryOrder = faryMusicOrder();
        iarMusic.iiOrderIndex = -1;
        if (!iarMusic.aryOrder.length) { iiMusicPlaying = -1; return; }
    }
    iarMusic.iiOrderIndex++;
    iiMusicPlaying = iarMusic.aryOrder[iarMusic.iiOrderIndex];
    fvMusicPlayCurrent();
}

// Music files the browser cannot play itself (MIDI) go to the page's own synthesiser.
function fvMusicPrepare()
{
    for (var i = 0; i < iarMusic.length; i++) {
        var lobj = iarMusic[i].objEmbed;
        if (!lobj || lobj.bPrepared || typeof lobj.addEventListener != 'function') continue;
        lobj.bPrepared = true;
        var lsSource = lobj.getAttribute('src') || '';
        lobj.bMidi = /\.(mid|midi|rmi)$/i.test(lsSource);
        if (!lobj.bMidi) lobj.addEventListener('ended', fvMusicEnded);
    }
}

function fvMusicEnded()
{
    fvMusicNext();
}

function fvMusicPlay()
{
    if (!iarMusic) return;
    fvMusicPrepare();
    ibMusicOn = true;
    if (iiMusicPlaying >= 0) { fvMusicPlayCurrent(); return; }
    iiMusicRound = 0;
    iarMusic.aryOrder = null;
    if (fobjMusicEntry(0)) { iiMusicPlaying = 0; fvMusicPlayCurrent(); }
    else fvMusicNext();
}

// The voice and music start with the page, unless the reader asks for a calm page: then
// the speaker bar starts them.
function fvMusicAutoStart()
{
    if (window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches) return;
    fvPageSoundOn();
}

// Stops for a click sound; the speaker bar's "on" goes on where it was.
function fvMusicPause()
{
    if (!iarMusic) return;
    for (var i = 0; i < iarMusic.length; i++) {
        var lobj = iarMusic[i].objEmbed;
        if (!lobj) continue;
        if (lobj.bMidi) fvMidiStop(lobj);
        else if (typeof lobj.pause == 'function') lobj.pause();
    }
}

function fvMusicStop()
{
    ibMusicOn = false;
    fvMusicPause();
}

// MIDI: browsers do not play it, so the standard MIDI file is read here and its notes are
// scheduled on WebAudio oscillators. iiMidiNotesScheduled counts the notes given out.
var iobjMidiContext = null;
var iiMidiNotesScheduled = 0;
// A tune comes with a mail from anyone: what it may ask of the page is bounded.
var midiMAX_BYTES = 1048576;
var midiMAX_NOTES = 10000;
var midiMAX_EVENTS = 3 * midiMAX_NOTES;
var midiMAX_SECONDS = 1800;

// A variable-length number of at most four bytes inside the track; -1 when it is not one.
function fiMidiVarLength(aobjData, aobjAt, aiEnd)
{
    var liValue = 0;
    for (var n = 0; n < 4 && aobjAt.i < aiEnd; n++) {
        var liByte = aobjData[aobjAt.i++];
        liValue = liValue * 128 + (liByte & 0x7f);
        if (!(liByte & 0x80)) return liValue;
    }
    return -1;
}

// The events of one track, from aiStart up to aiEnd, added to aryEvents as { tick, tempo }
// or { tick, on, note, velocity, channel }. False where the track is damaged or holds more
// than the page takes: the reading stops there.
function fbMidiReadTrack(d, aiStart, aiEnd, aryEvents)
{
    var lobjAt = { i: aiStart }, liTick = 0, liRunning = 0;
    while (lobjAt.i < aiEnd) {
        var liDelta = fiMidiVarLength(d, lobjAt, aiEnd);
        if (liDelta < 0 || lobjAt.i >= aiEnd || aryEvents.length >= midiMAX_EVENTS) return false;
        liTick += liDelta;
        var liStatus = d[lobjAt.i];
        if (liStatus & 0x80) lobjAt.i++;
        else if (liRunning) liStatus = liRunning;
        else return false;
        if (liStatus == 0xff || liStatus == 0xf0 || liStatus == 0xf7) {
            var liType = -1;
            if (liStatus == 0xff) {
                if (lobjAt.i >= aiEnd) return false;
                liType = d[lobjAt.i++];
            }
            var liSize = fiMidiVarLength(d, lobjAt, aiEnd);
            if (liSize < 0 || liSize > aiEnd - lobjAt.i) return false;
            if (liType == 0x51 && liSize == 3)
                aryEvents.push({ tick: liTick, tempo: (d[lobjAt.i] << 16) | (d[lobjAt.i + 1] << 8) | d[lobjAt.i + 2] });
            lobjAt.i += liSize;
            if (liType == 0x2f) return true;
            continue;
        }
        // The other system messages never stand in a file.
        if (liStatus >= 0xf0) return false;
        liRunning = liStatus;
        var liKind = liStatus & 0xf0, liChannel = liStatus & 0x0f;
        var liBytes = (liKind == 0xc0 || liKind == 0xd0) ? 1 : 2;
        if (liBytes > aiEnd - lobjAt.i) return false;
        var liData1 = d[lobjAt.i++];
        var liData2 = liBytes == 2 ? d[lobjAt.i++] : 0;
        if ((liData1 | liData2) & 0x80) return false;
        if (liKind == 0x90 && liData2 > 0)
            aryEvents.push({ tick: liTick, on: true, note: liData1, velocity: liData2, channel: liChannel });
        else if (liKind == 0x80 || liKind == 0x90)
            aryEvents.push({ tick: liTick, on: false, note: liData1, channel: liChannel });
    }
    return true;
}

// The notes of a standard MIDI file as { start, end (seconds), note, velocity, channel }, or
// null for a file that is not one. A damaged file gives the notes before the damage; no
// more than midiMAX_NOTES notes, none past midiMAX_SECONDS.
function faryMidiNotes(aobjBuffer)
{
    var d = new Uint8Array(aobjBuffer);
    var fiWord = function (i) { return (d[i] << 8) | d[i + 1]; };
    var fiLong = function (i) { return ((d[i] << 24) | (d[i + 1] << 16) | (d[i + 2] << 8) | d[i + 3]) >>> 0; };
    if (d.length < 14 || d.length > midiMAX_BYTES) return null;
    if (String.fromCharCode(d[0], d[1], d[2], d[3]) != 'MThd' || fiLong(4) < 6) return null;
    var liTracks = fiWord(10), liDivision = fiWord(12);
    if (liDivision & 0x8000 || !liDivision) return null;
    var laryEvents = [];
    var liPos = 8 + fiLong(4);
    for (var t = 0; t < liTracks && liPos + 8 <= d.length; t++) {
        var liEnd = Math.min(d.length, liPos + 8 + fiLong(liPos + 4));
        if (String.fromCharCode(d[liPos], d[liPos + 1], d[liPos + 2], d[liPos + 3]) == 'MTrk' &&
            !fbMidiReadTrack(d, liPos + 8, liEnd, laryEvents))
            break;
        liPos = liEnd;
    }
    laryEvents.sort(function (a, b) { return a.tick - b.tick || (a.on ? 1 : 0) - (b.on ? 1 : 0); });
    var liTempo = 500000, liLastTick = 0, ldSeconds = 0, lobjOpen = {}, laryNotes = [];
    for (var e = 0; e < laryEvents.length && ldSeconds <= midiMAX_SECONDS; e++) {
        var lobjEvent = laryEvents[e];
        ldSeconds += (lobjEvent.tick - liLastTick) * liTempo / 1e6 / liDivision;
        liLastTick = lobjEvent.tick;
        if (lobjEvent.tempo !== undefined) { if (lobjEvent.tempo > 0) liTempo = lobjEvent.tempo; continue; }
        var lsKey = lobjEvent.channel + ':' + lobjEvent.note;
        if (lobjEvent.on) {
            (lobjOpen[lsKey] = lobjOpen[lsKey] || []).push({ start: ldSeconds, note: lobjEvent.note,
                                                               velocity: lobjEvent.velocity, channel: lobjEvent.channel });
        } else if (lobjOpen[lsKey] && lobjOpen[lsKey].length) {
            var lobjNote = lobjOpen[lsKey].shift();
            if (lobjNote.start > midiMAX_SECONDS) continue;
            lobjNote.end = Math.min(ldSeconds, midiMAX_SECONDS);
            laryNotes.push(lobjNote);
            if (laryNotes.length >= midiMAX_NOTES) break;
        }
    }
    laryNotes.sort(function (a, b) { return a.start - b.start; });
    return laryNotes;
}

function fobjMidiContext()
{
    var lobjClass = window.AudioContext || window.webkitAudioContext;
    if (!lobjClass) return null;
    if (!iobjMidiContext) iobjMidiContext = new lobjClass();
    return iobjMidiContext;
}

function fvMidiSchedule(aobjElement, aobjContext)
{
    var laryNotes = aobjElement.aryMidiNotes;
    var ldStart = aobjContext.currentTime + 0.1, ldEnd = ldStart;
    var lobjGain = aobjContext.createGain();
    lobjGain.gain.value = 0.15;
    lobjGain.connect(aobjContext.destination);
    aobjElement.objMidiOut = lobjGain;
    for (var i = 0; i < laryNotes.length; i++) {
        var n = laryNotes[i];
        // Channel 10 is percussion: a short click rather than a pitch.
        var lobjOsc = aobjContext.createOscillator();
        var lobjEnvelope = aobjContext.createGain();
        lobjOsc.type = n.channel == 9 ? 'square' : 'triangle';
        lobjOsc.frequency.value = 440 * Math.pow(2, (n.note - 69) / 12);
        var ldOn = ldStart + n.start, ldOff = ldStart + Math.max(n.end, n.start + 0.05);
        if (n.channel == 9) ldOff = ldOn + 0.05;
        lobjEnvelope.gain.setValueAtTime(n.velocity / 127, ldOn);
        lobjEnvelope.gain.setTargetAtTime(0, ldOff, 0.03);
        lobjOsc.connect(lobjEnvelope);
        lobjEnvelope.connect(lobjGain);
        lobjOsc.start(ldOn);
        lobjOsc.stop(ldOff + 0.2);
        ldEnd = Math.max(ldEnd, ldOff + 0.2);
        iiMidiNotesScheduled++;
    }
    aobjElement.iMidiTimer = window.setTimeout(function () {
        aobjElement.objMidiOut = null;
        fvMusicNext();
    }, (ldEnd - aobjContext.currentTime) * 1000);
}

function fvMidiPlay(aobjElement)
{
    var lobjContext = fobjMidiContext();
    if (!lobjContext || aobjElement.objMidiOut) return;
    if (lobjContext.state == 'suspended') {
        lobjContext.resume();
        // Still suspended after the resume: the browser waits for a click.
        if (!navigator.userActivation || !navigator.userActivation.isActive) { fvMusicRefused(); return; }
    }
    var lsData = aobjElement.getAttribute('data-midi');
    if (!aobjElement.aryMidiNotes && lsData) {
        aobjElement.aryMidiNotes = [];
        try {
            var lsText = lsData.length <= midiMAX_BYTES / 3 * 4 + 4 ? atob(lsData) : '';
            var lobjBytes = new Uint8Array(lsText.length);
            for (var i = 0; i < lsText.length; i++) lobjBytes[i] = lsText.charCodeAt(i);
            aobjElement.aryMidiNotes = faryMidiNotes(lobjBytes.buffer) || [];
        } catch (e) {}
    }
    if (aobjElement.aryMidiNotes) { fvMidiSchedule(aobjElement, lobjContext); return; }
    // A page from a server reads the tune itself.
    fetch(aobjElement.getAttribute('src')).then(function (aobjResponse) {
        return aobjResponse.arrayBuffer();
    }).then(function (aobjBuffer) {
        aobjElement.aryMidiNotes = faryMidiNotes(aobjBuffer) || [];
        if (ibMusicOn && iarMusic[iiMusicPlaying] && iarMusic[iiMusicPlaying].objEmbed == aobjElement)
            fvMidiSchedule(aobjElement, lobjContext);
    }).catch(function () {
        aobjElement.aryMidiNotes = [];
        fvMusicNext();
    });
}

function fvMidiStop(aobjElement)
{
    if (aobjElement.iMidiTimer) window.clearTimeout(aobjElement.iMidiTimer);
    aobjElement.iMidiTimer = 0;
    if (aobjElement.objMidiOut) aobjElement.objMidiOut.disconnect();
    aobjElement.objMidiOut = null;
}
