#include "page/FirstPagePicture.h"

#include "document/MailDescription.h"
#include "page/frm_Page.h"
#include "page/IPageController.h"
#include "util/FileCopy.h"
#include "util/ScratchFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The page is only drawn: it never runs, plays or asks anything of a mail.
class DrawingController final : public IPageController {
public:
    explicit DrawingController(QString folder) : m_folder(std::move(folder)) {}
    IPageOwner *of_GetOwnerForm() const override { return nullptr; }
    bool of_IsPlayOnly() const override { return false; }
    QString of_GetWorkDir() const override { return m_folder; }
    void of_PageActivate(frm_Page &) override {}
    int of_PageUnload(frm_Page &) override { return 0; }
    int of_ChangeTitle() override { return 0; }
    void of_FormatText(QWidget *) override {}
    bool of_HasSoundCard() const override { return false; }
    bool runMaximized() const override { return false; }
    int of_SoundOpen(const QString &, bool) override { return -1; }
    int of_SoundClose() override { return 0; }
    void of_SoundStop() override {}
    int of_SoundSave() override { return 0; }
    int of_SoundGetlength() override { return 0; }
    int of_SoundCopyInitialFile(const QString &) override { return -1; }
    cls_Sound *of_GetSound() override { return nullptr; }
    const ISoundMailState *of_GetSoundMailState() const override { return nullptr; }
    bool of_IsReceivedMail() const override { return true; }
    void markMailChanged() override {}
    void clearMailChanged() override {}

private:
    QString m_folder;
};

bool copyFiles(const QString &from, const QString &to) {
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::Files | QDir::Hidden)) {
        QString error;
        if (!filecopy::copy(source.filePath(name), to + name, error)) return false;
    }
    return true;
}

} // namespace

QImage FirstPagePicture::firstPage(const QString &workFolder) {
    const QString pageName = MailDescription::pages(workFolder).value(0);
    const ScratchFolder copy;
    if (pageName.isEmpty() || copy.path().isEmpty() || !copyFiles(workFolder, copy.path()))
        return {};
    DrawingController controller(copy.path());
    frm_Page page;
    page.of_SetPageHandler(&controller);
    // Laid out and painted as on screen, without ever appearing there.
    page.setAttribute(Qt::WA_DontShowOnScreen);
    if (page.of_Load(copy.path() + pageName) != 0) return {};
    page.show();
    QCoreApplication::processEvents();
    QImage picture = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    page.hide();
    if (picture.width() > MaxWidth)
        picture = picture.scaledToWidth(MaxWidth, Qt::SmoothTransformation);
    return picture;
}
