// Sound run time of a page: the page voice (entry 0) and the music entries.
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

// Browsers refuse to start sound before the reader has touched the page; that refusal
// is expected and is not an error of the page.
function fvMusicPlayOne(aobj)
{
    if (!aobj || typeof aobj.play != 'function') return;
    var lresult = aobj.play();
    if (lresult && typeof lresult.catch == 'function') lresult.catch(function () {});
}

function fvMusicPlay()
{
    if (!iarMusic) return;
    fvMusicPlayOne(iarMusic[0].objEmbed);
}

function fvMusicStop()
{
    if (!iarMusic) return;
    for (var i = 0; i < iarMusic.length; i++) {
        var lobj = iarMusic[i].objEmbed;
        if (lobj && typeof lobj.pause == 'function') lobj.pause();
    }
}
