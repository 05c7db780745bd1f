#pragma once

#include "html/PageModel.h"
#include "page/IPageHtmlOutput.h"

// The page set written in the same pass as a page window's description: each object is
// read through the items its description keeps, so a saved page and `qlotool web` give
// the same HTML.
class PageHtmlOutput final : public IPageHtmlOutput {
public:
    // staticFolder: where the static files come from, with "/"; empty for the program
    // folder's "html/" as it is at each save.
    explicit PageHtmlOutput(QString staticFolder = {}) : m_staticFolder(std::move(staticFolder)) {}

    void setSlideShow(bool on) { m_slideShow = on; }

    int of_OpenPage(const QString &workFolder, const PageFrame &frame) override;
    int of_WriteObject(QWidget *control, int kind, const QString &section) override;
    int of_ClosePage(const QString &voiceFile, bool firstPage) override;

private:
    QString m_staticFolder;
    QString m_workFolder;
    bool m_slideShow = false;
    double m_twipsPerPixel = 15;
    PageModel m_page;
};
