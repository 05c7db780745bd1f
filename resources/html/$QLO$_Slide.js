// Slideshow run time: the settings object of the slideshow; the page scripts drive it.
function fstSlideMakeDivDataObject()
{
    return { iInterval: 0, iCountDown: 0, sCookieName: 'SlideCookie', bRandom: false,
             iPageTotal: 1, iCurrentPage: 1, bShow: true };
}

function fvSlideRetrieveFromCookie()
{
}

function fvSlideGo()
{
}

function fvSlideToggleShow(abShow)
{
    if (istSlideDivData) istSlideDivData.bShow = abShow;
    return true;
}
