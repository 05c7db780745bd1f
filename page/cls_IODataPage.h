#pragma once

#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "document/ForeignItems.h"

#include <QString>

class frm_Page;
class IPageHtmlOutput;
class QWidget;

// Writes and reads the description of one page window: section "Page" for the window and
// one section "Control_" + n per object, front-most object first.
class cls_IODataPage {
public:
    void of_Register(frm_Page *page) { m_page = page; }
    void of_UnRegister();

    // Where the same pass writes the page's HTML; none writes the description alone.
    void of_SetHtmlOutput(IPageHtmlOutput *output) { m_html = output; }

    // The page file has just been created afresh with its header. 0 or -1.
    int of_Save(const QString &workFolder, int orderPosition, int lastPageIndex,
                const QString &pageFile);
    // 0, or -1 when the header is refused or any object failed (the others still load).
    int of_Load(const QString &workFolder, const QString &pageFile);

private:
    int saveObject(QWidget *control, int number, const QString &workFolder);
    int loadObject(int number, const QString &workFolder);
    // Writes back what the page's own description held that the page does not own.
    int writeForeign(const QString &pageFile, int count) const;

    frm_Page *m_page = nullptr;
    IPageHtmlOutput *m_html = nullptr;
    cls_IOItem m_items;
    cls_IOExtData m_extData;
    // Items and sections of the loaded description that belong to no object and that the
    // page does not own (other writers' sections, music without a music list).
    ForeignItems m_foreign;
    bool m_unknownTypeShown = false; // during one load
};
