#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets of the program's readers into
tests/fuzz/corpus/<name>/: small files in the forms the program writes and reads, so each
fuzzer starts from inputs that reach deep into its reader. Run it again after changing a
seed here; the output is committed."""
import io
import pathlib
import shutil
import zipfile

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"
D = "`~"

MAIL_INI = (
    "[Mail]\r\nProduct=QLO\r\nVersion=1.01\r\nSubject=Happy birthday\r\n"
    "UserName=Ann\r\nUserEMail=ann@example.org\r\nSendTo=bob@example.org\r\n"
    "BCCTo=3:12\r\nSlideAutoInterval=5\r\nSlideAutoRun=-1\r\nCompressAudio=0\r\n"
    "Message=1:5\r\nOtherWriter=kept\r\n"
    "\r\n[Page]\r\nCount=2\r\nPage_0=$QLO$_PGa1.INI\r\nPage_1=$qlo$_pgB2.ini\r\n"
    "\r\n[Extra]\r\nNote=from another writer\r\n"
)

TITLE = "Hello"
MESSAGE = r"{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red255\green0\blue0;}\cf1\b Hi\b0\par}"
EXTDATA = TITLE + MESSAGE


def page(objects, sound="Voice.wav", picture="Cake.png"):
    lines = [
        "[Page]", "Product=QLO", "Version=1.01", "Text=First page",
        "Object=" + D.join(["120", "90", "9000", "6000", "2", "16777215", "-1"]),
        "Picture=" + picture, "Sound=" + sound, "SoundLength=1500",
        "MusicFile=tune.mid", "Count=%d" % len(objects),
    ]
    for i, body in enumerate(objects):
        lines.append("[Control_%d]" % i)
        lines.extend(body)
    return ("\r\n".join(lines) + "\r\n").encode()


TITLE_OBJECT = [
    "ObjType=lbl_ObjTitle",
    "Object=" + D.join(["300", "300", "3000", "600", "255", "1", "0", "0", "-1"]),
    "Text=1:%d" % len(TITLE),
    "Font=" + D.join(["Arial", "-1", "0", "24", "0", "0", "700"]),
    "Group1=" + D.join(["65280", "2", "1"]),
    "ImageDisplay=" + D.join(["0", "0"]),
    "Action=" + D.join(["-1", "0", "0", "-1"]),
    "Fly=" + D.join(["1", "2", "3", "4"]),
]
PICTURE_OBJECT = [
    "ObjType=pic_ObjPicture",
    "Object=" + D.join(["10", "20", "1500", "1500", "", "0", "1", "-1", "0"]),
    "Picture=cake.PNG",
    "ImageDisplay=" + D.join(["2", "-1"]),
    "Action=" + D.join(["0", "-1", "0", "0"]),
    "Roam=" + D.join(["5", "100"]),
]
MESSAGE_OBJECT = [
    "ObjType=pic_ObjMessage",
    "Object=" + D.join(["100", "2000", "5000", "2000", "12632256", "", "1", "", ""]),
    "Text=%d:%d" % (len(TITLE) + 1, len(MESSAGE)),
    "Font=" + D.join(["Times New Roman", "0", "-1", "12", "0", "-1", "400"]),
    "Group1=16777215",
    "Action=" + D.join(["0", "0", "0", "-1"]),
]
CLICK_ACTION = [
    "[Control_0_ClickAction]", "Sound=Voice.wav", "Group1=" + D.join(["2", "0", "0"]),
    "Message=Well done", "Application=http://example.org/",
]


def write(name, files):
    folder = CORPUS / name
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for file_name, data in files.items():
        (folder / file_name).write_bytes(data)


def package(members, method=zipfile.ZIP_DEFLATED):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", method) as archive:
        for name, data in members.items():
            archive.writestr(zipfile.ZipInfo(name, (2026, 3, 1, 12, 0, 0)), data, method)
    return buffer.getvalue()


def main():
    page_with_all = page([TITLE_OBJECT, PICTURE_OBJECT, MESSAGE_OBJECT]) + \
        ("\r\n".join(CLICK_ACTION) + "\r\n").encode()
    write("itemstore", {
        "mail.ini": MAIL_INI.encode(),
        "page.ini": page_with_all,
        "user.ini": ("\ufeff; settings\n[Start]\nRecent_0=/home/ann/Mail/a.qlo\n"
                     "AutoSave=2\n[Connection]\nMailHost=smtp.example.org\n"
                     "UserName=Ann\xe9\n").encode(),
        "cp1252.ini": "[Mail]\r\nSubject=Caf\xe9 \u20ac men\xfc\r\n".encode("cp1252"),
    })
    write("pagedescription", {
        "objects": page_with_all + b"\0" + EXTDATA.encode(),
        "empty-title": page([TITLE_OBJECT[:2]]),
        "unknown-kind": page([["ObjType=cmd_Button", "Object=1`~2`~3`~4"]], sound="", picture=""),
        # Text addresses at the limit of the number type once overflowed the reader's check.
        "huge-addresses": page([["ObjType=lbl_ObjTitle",
                                 "Text=9223372036854775807:9223372036854775807"],
                                ["ObjType=pic_ObjMessage", "Text=2:9223372036854775807"]])
        + b"\0" + EXTDATA.encode(),
    })
    members = {
        "$QLO$_Mail.ini": MAIL_INI.encode(),
        "$QLO$_PGa1.INI": page([TITLE_OBJECT, MESSAGE_OBJECT]),
        "$QLO$_PGB2.INI": page([PICTURE_OBJECT]),
        "$QLO$_ExtData.dat": b"xxBob" + EXTDATA.encode(),
        "Cake.png": b"\x89PNG\r\n\x1a\n",
        "Voice.wav": b"RIFF\x04\x00\x00\x00WAVE",
        "$QLO$_Index.htm": b"<html></html>",
    }
    write("package", {
        "mail.qlo": package(members),
        "stored.qlo": package(members, zipfile.ZIP_STORED),
        "outside.qlo": package({"$QLO$_Mail.ini": MAIL_INI.encode(), "../escape.txt": b"x"}),
    })
    write("runnerzip", {
        "mail.qlo": package(members),
        "stored.qlo": package(members, zipfile.ZIP_STORED),
        "same-name.qlo": package({"Voice.wav": b"one", "VOICE.WAV": b"two"}),
    })
    write("listfile", {
        "private.nad": ("QLO\t1.01\t[Country]US[Country][Sort]1[Sort]\r\n"
                        "Ann\tann@example.org\t[Picture]ann.bmp[Picture]\r\n"
                        "  \r\nBob\tbob@example.org\r\n").encode(),
        "days.day": "QLO\t1.01\r\nMum\t2026/03/01\r\nSwim\t8888/07/01\r\n".encode("cp1252"),
        "later.nad": b"QLO\t2.00\r\nAnn\r\n",
    })
    write("rtf", {
        "message.rtf": MESSAGE.encode(),
        "unicode.rtf": (r"{\rtf1\ansi\ansicpg1252\uc1{\fonttbl{\f0\fnil\fcharset128 MS Gothic;}"
                        r"{\f1 Arial;}}\f0\'82\'a0 \u12354?\f1\i caf\'e9\i0\line "
                        r"{\*\unknown hidden}{\pict\wmetafile8 0102}\bin3 abc\tab x\par}").encode(),
        "list.rtf": (r"{\rtf1{\colortbl;\red0\green0\blue255;}\pard\qc\fi-360\li720"
                     r"{\pntext\'b7\tab}\cf1\ul\strike One\ulnone\strike0\sb120\sa60\par"
                     r"{\trowd\cellx1000 A\cell B\cell\row}}").encode(),
    })


if __name__ == "__main__":
    main()
