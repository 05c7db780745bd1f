// Slideshow run time: each page counts down its interval and then opens the next page (or
// a random other one). The state lives in sessionStorage under the cookie's name, since
// pages opened from files keep no cookies; the cookie serves where storage is missing.
var islideTimer = 0;

function fstSlideMakeDivDataObject()
{
    return { iInterval: 0, iCountDown: 0, sCookieName: 'SlideCookie', bRandom: false,
             iPageTotal: 1, iCurrentPage: 1, bShow: true, sStartText: '' };
}

function fsSlideRead(asName)
{
    try {
        if (window.sessionStorage) return window.sessionStorage.getItem(asName);
    } catch (e) {}
    var laryParts = document.cookie ? document.cookie.split('; ') : [];
    for (var i = 0; i < laryParts.length; i++)
        if (laryParts[i].indexOf(asName + '=') == 0)
            return decodeURIComponent(laryParts[i].substring(asName.length + 1));
    return null;
}

function fvSlideWrite(asName, asValue)
{
    try {
        if (window.sessionStorage) { window.sessionStorage.setItem(asName, asValue); return; }
    } catch (e) {}
    document.cookie = asName + '=' + encodeURIComponent(asValue) + '; path=/';
}

function fvSlideSave()
{
    var st = istSlideDivData;
    fvSlideWrite(st.sCookieName, [st.bShow ? 1 : 0, st.iCurrentPage, st.iCountDown].join(','));
}

// A reload of the same page goes on counting where it was; another page starts afresh.
function fvSlideRetrieveFromCookie()
{
    var st = istSlideDivData;
    if (!st) return;
    var lsValue = fsSlideRead(st.sCookieName);
    if (!lsValue) return;
    var lary = lsValue.split(',');
    st.bShow = lary[0] != '0';
    if (parseInt(lary[1], 10) == st.iCurrentPage) {
        var liLeft = parseInt(lary[2], 10);
        if (liLeft > 0 && liLeft <= st.iInterval) st.iCountDown = liLeft;
    }
}

function fiSlideNextPage()
{
    var st = istSlideDivData;
    if (st.bRandom && st.iPageTotal > 1) {
        var liPage = 1 + Math.floor(Math.random() * (st.iPageTotal - 1));
        return liPage >= st.iCurrentPage ? liPage + 1 : liPage;
    }
    return st.iCurrentPage % st.iPageTotal + 1;
}

// A stopped show dims its control's picture and offers to start again; pages written
// before the start text existed keep their stop caption.
function fvSlideShowCaption()
{
    var st = istSlideDivData;
    var lary = document.querySelectorAll('a[onclick*="fvSlideToggleShow(false)"]');
    for (var i = 0; i < lary.length; i++) {
        var lobjImg = lary[i].querySelector('img');
        if (lobjImg) {
            lobjImg.style.opacity = st.bShow ? '' : '0.4';
            continue;
        }
        if (lary[i].getAttribute('data-stop') === null)
            lary[i].setAttribute('data-stop', lary[i].textContent);
        var lsStop = lary[i].getAttribute('data-stop');
        lary[i].textContent = st.bShow || !st.sStartText ? lsStop : st.sStartText;
        var lobjPicture = lary[i].previousElementSibling;
        if (lobjPicture && lobjPicture.querySelector('img'))
            lobjPicture.querySelector('img').alt = lary[i].textContent;
    }
}

function fvSlideTick()
{
    var st = istSlideDivData;
    if (!st.bShow) return;
    st.iCountDown--;
    if (st.iCountDown > 0) { fvSlideSave(); return; }
    window.clearInterval(islideTimer);
    var liNext = fiSlideNextPage();
    st.iCurrentPage = liNext;
    st.iCountDown = st.iInterval;
    fvSlideSave();
    window.location.href = window.location.href.replace(/(\$QLO\$_ie|%24QLO%24_ie)\d+\.htm/, '$1' + liNext + '.htm');
}

function fvSlideGo()
{
    var st = istSlideDivData;
    if (!st || st.iPageTotal < 2 || st.iInterval <= 0) return;
    fvSlideSave();
    fvSlideShowCaption();
    if (!islideTimer) islideTimer = window.setInterval(fvSlideTick, 1000);
}

// abShow true: the reader moves by the arrows, and the show goes on from there; false:
// the slideshow control stops the show or starts it again.
function fvSlideToggleShow(abShow)
{
    var st = istSlideDivData;
    if (!st) return true;
    if (abShow) {
        st.iCountDown = st.iInterval;
        st.iCurrentPage = 0;
        fvSlideSave();
        return true;
    }
    st.bShow = !st.bShow;
    st.iCountDown = st.iInterval;
    fvSlideSave();
    fvSlideShowCaption();
    return false;
}
