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

function fiMidiVarLength(aobjData, aobjAt)
{
    var liValue = 0, liByte;
    do {
        liByte = aobjData[aobjAt.i++];
        liValue = (liValue << 7) | (liByte & 0x7f);
    } while (liByte & 0x80 && aobjAt.i < aobjData.length);
    return liValue;
}

// The notes of a standard MIDI file as { start, end (seconds), note, velocity }, or null
// for a file that is not one.
function faryMidiNotes(aobjBuffer)
{
    var d = new Uint8Array(aobjBuffer);
    var fiWord = function (i) { return (d[i] << 8) | d[i + 1]; };
    var fiLong = function (i) { return ((d[i] << 24) | (d[i + 1] << 16) | (d[i + 2] << 8) | d[i + 3]) >>> 0; };
    if (d.length < 14 || String.fromCharCode(d[0], d[1], d[2], d[3]) != 'MThd') return null;
    var liTracks = fiWord(10), liDivision = fiWord(12);
    if (liDivision & 0x8000 || !liDivision) return null;
    var laryEvents = [];
    var liPos = 8 + fiLong(4);
    for (var t = 0; t < liTracks && liPos + 8 <= d.length; t++) {
        var liLength = fiLong(liPos + 4);
        var liEnd = Math.min(d.length, liPos + 8 + liLength);
        if (String.fromCharCode(d[liPos], d[liPos + 1], d[liPos + 2], d[liPos + 3]) == 'MTrk') {
            var lobjAt = { i: liPos + 8 }, liTick = 0, liStatus = 0;
            while (lobjAt.i < liEnd) {
                liTick += fiMidiVarLength(d, lobjAt);
                var liByte = d[lobjAt.i];
                if (liByte & 0x80) { liStatus = liByte; lobjAt.i++; }
                if (liStatus == 0xff) {
                    var liType = d[lobjAt.i++];
                    var liSize = fiMidiVarLength(d, lobjAt);
                    if (liType == 0x51 && liSize == 3)
                        laryEvents.push({ tick: liTick, tempo: (d[lobjAt.i] << 16) | (d[lobjAt.i + 1] << 8) | d[lobjAt.i + 2] });
                    lobjAt.i += liSize;
                    if (liType == 0x2f) break;
                } else if (liStatus == 0xf0 || liStatus == 0xf7) {
                    lobjAt.i += fiMidiVarLength(d, lobjAt);
                } else {
                    var liKind = liStatus & 0xf0, liChannel = liStatus & 0x0f;
                    var liData1 = d[lobjAt.i++];
                    var liData2 = (liKind == 0xc0 || liKind == 0xd0) ? 0 : d[lobjAt.i++];
                    if (liKind == 0x90 && liData2 > 0)
                        laryEvents.push({ tick: liTick, on: true, note: liData1, velocity: liData2, channel: liChannel });
                    else if (liKind == 0x80 || liKind == 0x90)
                        laryEvents.push({ tick: liTick, on: false, note: liData1, channel: liChannel });
                }
            }
        }
        liPos += 8 + liLength;
    }
    laryEvents.sort(function (a, b) { return a.tick - b.tick || (a.on ? 1 : 0) - (b.on ? 1 : 0); });
    var liTempo = 500000, liLastTick = 0, ldSeconds = 0, lobjOpen = {}, laryNotes = [];
    for (var e = 0; e < laryEvents.length; e++) {
        var lobjEvent = laryEvents[e];
        ldSeconds += (lobjEvent.tick - liLastTick) * liTempo / 1e6 / liDivision;
        liLastTick = lobjEvent.tick;
        if (lobjEvent.tempo) { liTempo = lobjEvent.tempo; continue; }
        var lsKey = lobjEvent.channel + ':' + lobjEvent.note;
        if (lobjEvent.on) {
            (lobjOpen[lsKey] = lobjOpen[lsKey] || []).push({ start: ldSeconds, note: lobjEvent.note,
                                                               velocity: lobjEvent.velocity, channel: lobjEvent.channel });
        } else if (lobjOpen[lsKey] && lobjOpen[lsKey].length) {
            var lobjNote = lobjOpen[lsKey].shift();
            lobjNote.end = ldSeconds;
            laryNotes.push(lobjNote);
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
    if (!aobjElement.aryMidiNotes && aobjElement.getAttribute('data-midi')) {
        var lsText = atob(aobjElement.getAttribute('data-midi'));
        var lobjBytes = new Uint8Array(lsText.length);
        for (var i = 0; i < lsText.length; i++) lobjBytes[i] = lsText.charCodeAt(i);
        aobjElement.aryMidiNotes = faryMidiNotes(lobjBytes.buffer) || [];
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
