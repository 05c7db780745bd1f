// Object run time of a page: the data that a page's script gives for each object.
var aniEXPLORE_ACTION_REPEAT = 0;
var aniEXPLORE_ACTION_SWING = 1;
var aniEXPLORE_WHENFINISH_STAY = 0;
var aniEXPLORE_WHENFINISH_HIDE = 1;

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

// Movement, paths and click actions join here with the page scripts that drive them; a
// page without them shows its objects where the page window shows them.
function fvAniGo()
{
}

function fvAniOnClick(aiObject)
{
}

function fvAniOnMouseMove(aiObject, abOver)
{
}

function fvNCDivEvent(aobjEvent, aiObject)
{
    return true;
}
