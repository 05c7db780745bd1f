// Shared page script of a mail's page set: starts the page and keeps its bars in place.
var ibInOutlook = false;
var anbForWebEmail = false;
var iobjTextBox = null;
var istSlideDivData = null;
var iarMusic = null;
var iarAniDivData = null;

function fobjElement(asId)
{
    return document.getElementById ? document.getElementById(asId) : document.all[asId];
}

function fvShow(asId)
{
    var lobj = fobjElement(asId);
    if (lobj) lobj.style.visibility = 'visible';
}

function fvInit()
{
    if (typeof fvAniInit == 'function') fvAniInit();
    fvResize();
    fvShow('divPage');
    fvShow('divButtons1');
    fvShow('divButtons2');
    if (fobjElement('PageSound') || fobjElement('PageMusic1')) fvShow('divSound');
    // A card's visitor types the message straight away.
    if (anbForWebEmail && iobjTextBox) iobjTextBox.focus();
}

// The title frames span the page frame, so a centred title stands over the page.
function fvResize()
{
    var lobjPage = fobjElement('divPage');
    if (!lobjPage) return;
    var ids = ['divTitleFrame1', 'divTitleFrame2', 'divButtons1', 'divButtons2'];
    for (var i = 0; i < ids.length; i++) {
        var lobj = fobjElement(ids[i]);
        if (!lobj) continue;
        lobj.style.left = lobjPage.offsetLeft + 'px';
        lobj.style.width = lobjPage.offsetWidth + 'px';
    }
}

function fvPageSoundOn()
{
    if (typeof fvMusicPlay == 'function') fvMusicPlay();
}

function fvPageSoundOff()
{
    if (typeof fvMusicStop == 'function') fvMusicStop();
}

// Enter and Space press an element that stands for a button, as they press a real one.
function fbKeyClick(aobjEvent, aobjElement)
{
    var lsKey = aobjEvent.key;
    if (lsKey != 'Enter' && lsKey != ' ' && lsKey != 'Spacebar') return true;
    if (aobjEvent.preventDefault) aobjEvent.preventDefault();
    aobjElement.click();
    return false;
}
