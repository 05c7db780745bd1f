// cls_Pages: the page slots and order, page activation, window state, sound and pads.
#include "app/mail/cls_Pages.h"

#include "app/mail/IMailParts.h"
#include "app/mail/TextInput.h"
#include "page/frm_Page.h"
#include "platform/Messages.h"
#include "sound/cls_Music.h"
#include "sound/frm_sound.h"
#include "util/ProgramValues.h"

#include <QFile>

using platform::MsgButtons;
using platform::MsgIcon;

// ---- Titles

std::optional<QString> cls_Pages::askTitle(const QString &current, bool isNew) {
    // A new page, or an existing page whose title is blank, is offered the default text from the
    // "msg_MyMail" message; otherwise the page's current title is offered.
    const QString proposed = isNew || current.trimmed().isEmpty()
                                 ? platform::messageText(QStringLiteral("msg_MyMail"))
                                 : current;
    const std::optional<QString> answer = runTextInput(proposed, isNew, true);
    // A cancelled input gives no title, so the caller changes nothing.
    if (!answer) return std::nullopt;
    const QString title = answer->trimmed();
    // A new page needs a non-blank title, and an empty answer counts as a cancel.
    if (isNew) return title.isEmpty() ? std::nullopt : std::optional<QString>(title);
    // An unchanged title returns nothing, so of_ChangeTitle neither renames the page nor marks the
    // mail changed.
    if (title == current) return std::nullopt;
    // A cleared title falls back to the offered text. For example, a current title of "  " gets
    // the default message text; a current title of "Trip" gets "Trip" back.
    return title.isEmpty() ? proposed : title;
}

int cls_Pages::of_ChangeTitle() {
    frm_Page *page = currentPage();
    if (!page) return 0;
    // The page is restored first so the user can see which page is being renamed.
    if (page->isMinimized()) page->showNormal();
    const std::optional<QString> title = askTitle(page->windowTitle(), false);
    if (!title) return 0;
    page->setWindowTitle(*title);
    // The format pad's caption includes the page title, so it is rebuilt after the rename.
    m_formatPad.of_WindowCaption();
    MarkMailChanged();
    return 0;
}

// ---- Slots

int cls_Pages::freeSlot() {
    // The lowest free slot is reused, so slot numbers stay stable and small. deleteSlot's
    // work-file names use this number, so a reused slot reuses those names.
    for (int i = 0; i < int(m_slots.size()); ++i)
        if (!m_slots[i].inUse) return i;
    // The list grows only when every slot is in use.
    m_slots.emplace_back();
    return int(m_slots.size()) - 1;
}

int cls_Pages::slotOf(const QWidget *page) const {
    if (!page) return -1;
    for (int i = 0; i < int(m_slots.size()); ++i)
        if (m_slots[i].inUse && m_slots[i].page == page) return i;
    return -1;
}

frm_Page *cls_Pages::currentPage() const {
    // m_current is -1 after the current page is deleted, so this returns null until another page
    // is activated.
    if (m_current < 0 || m_current >= int(m_slots.size())) return nullptr;
    return m_slots[m_current].page;
}

QWidget *cls_Pages::of_GetCurrentPage() const {
    return currentPage();
}

void cls_Pages::of_SetCurrentPageIndex(const QWidget *page) {
    const int slot = slotOf(page);
    if (slot >= 0) m_current = slot;
}

int cls_Pages::of_GetPageCount() const {
    return int(
        std::count_if(m_slots.begin(), m_slots.end(), [](const Slot &slot) { return slot.inUse; }));
}

frm_Page *cls_Pages::of_GetPage(int orderPosition) const {
    const int slot = m_order.Value(orderPosition);
    // A negative slot number from the order gives null.
    return slot < 0 ? nullptr : m_slots[slot].page.data();
}

QList<QWidget *> cls_Pages::pagesInOrder() const {
    QList<QWidget *> pages;
    for (int p = 0; p < m_order.Count(); ++p)
        if (frm_Page *page = of_GetPage(p)) pages.append(page);
    return pages;
}

QStringList cls_Pages::pageTitles() const {
    QStringList titles;
    for (QWidget *page : pagesInOrder())
        titles.append(page->windowTitle());
    return titles;
}

void cls_Pages::cascade(QWidget *page) {
    // The offset is taken from m_cascade before the index moves on.
    page->move(page->pos() + m_cascade[m_cascadeIndex]);
    // The index cycles through 0 to 4, so the sixth new page gets the same offset as the first.
    m_cascadeIndex = (m_cascadeIndex + 1) % 5;
}

// ---- New and delete

int cls_Pages::of_PageNew(const QString &givenFile) {
    const bool fromFile = !givenFile.isEmpty();
    QString title;
    if (!fromFile) {
        const std::optional<QString> asked = askTitle({}, true);
        // Cancelling returns before any slot is taken.
        if (!asked) return -1;
        title = *asked;
    }

    const int index = freeSlot();
    auto *page = new frm_Page;
    m_slots[index].page = page;
    // The slot is marked in use before its file is made, so the failure path can clean up through
    // deleteSlot like any other slot.
    m_slots[index].inUse = true;
    page->of_SetSoundFile(m_sound.of_New(m_workFolder));
    page->of_SetHtmlOutput(&m_html);

    const QString pageFile =
        fromFile ? givenFile : m_ioPage.of_Create(m_workFolder, m_slots[index].file);
    // If no page file could be made, the slot is freed again, its sound file is removed, and -1 is
    // returned.
    if (pageFile.isEmpty()) {
        deleteSlot(index);
        return -1;
    }
    Slot &slot = m_slots[index];
    slot.file = pageFile;
    slot.music = m_parts.newPageMusic();
    // newPageMusic may give null, so the music is registered only when it exists, and the page
    // then gets a null music pointer.
    if (slot.music) slot.music->of_Register(pageFile);
    page->of_SetMusic(slot.music.get());

    m_order.Add(qint16(index));
    page->of_SetPageHandler(this);
    if (!fromFile) page->setWindowTitle(title);
    cascade(page);
    // A page loaded from a file returns here, still hidden and not activated, without marking the
    // mail changed.
    if (fromFile) return index;

    page->of_SetLoading(false);
    page->show();
    // A window system that activates the new page reports it; the page is current either way.
    of_PageActivate(*page);
    MarkMailChanged();
    return index;
}

void cls_Pages::deleteSlot(int index) {
    Slot &slot = m_slots[index];
    if (frm_Page *page = slot.page) {
        const QString voice = page->of_GetSoundFile();
        if (!voice.isEmpty()) {
            // The sound file that is open is closed before its file is removed.
            if (m_sound.SoundFile() == voice) m_sound.of_Close();
            QFile::remove(voice);
        }
        page->of_SetSoundFile({});
        page->of_SetMusic(nullptr);
    }
    if (!m_workFolder.isEmpty()) {
        // Slot numbers are shown from 1, so slot 0 owns "$QLO$_1.js", "$QLO$_ie1.htm" and
        // "$QLO$_nc1.htm".
        const QString number = QString::number(index + 1);
        for (const QString &name : {QStringLiteral("$QLO$_") + number + QStringLiteral(".js"),
                                    QStringLiteral("$QLO$_ie") + number + QStringLiteral(".htm"),
                                    QStringLiteral("$QLO$_nc") + number + QStringLiteral(".htm")})
            QFile::remove(m_workFolder + name);
    }
    if (!slot.file.isEmpty()) m_ioPage.of_Delete(slot.file);
    if (slot.page) {
        // The window goes at the next event round; until then it must not call back.
        slot.page->of_SetPageHandler(nullptr);
        slot.page->of_Delete();
    }
    slot.page = nullptr;
    slot.inUse = false;
    slot.file.clear();
    // The audio pad lets go of the list before it goes.
    if (auto *pad = dynamic_cast<frm_sound *>(m_audioPad.padForm()))
        pad->of_ReleaseMusic(dynamic_cast<cls_Music *>(slot.music.get()));
    slot.music.reset();
    const int position = m_order.IndexForValue(qint16(index));
    // A page whose creation failed in of_PageNew was never added to the order, so the position is
    // checked before deleting.
    if (position >= 0) m_order.Delete(position);
    if (m_current == index) m_current = -1;
}

int cls_Pages::of_PageDelete(bool confirm) {
    frm_Page *page = currentPage();
    if (!page) return 0;
    // The page's run and the sound are stopped before anything is asked or deleted.
    of_Stop();
    if (confirm) {
        page->showNormal();
        if (platform::showMessage(QStringLiteral("msg_SureToDeletepage"), {page->windowTitle()},
                                  MsgIcon::Question, MsgButtons::YesNo) != platform::MsgYes)
            return -1;
    }
    deleteSlot(m_current);

    // The in-use page with the highest il_LastActivated takes over. On a tie, the first slot wins.
    // If no pages are left, none is activated and m_current stays -1.
    frm_Page *latest = nullptr;
    for (const Slot &slot : m_slots)
        if (slot.inUse && slot.page &&
            (!latest || slot.page->il_LastActivated > latest->il_LastActivated))
            latest = slot.page;
    if (latest) {
        of_PageActivate(*latest);
        latest->raise();
        latest->activateWindow();
        latest->setFocus();
    }
    MarkMailChanged();
    m_owner.enableDisable();
    return 0;
}

int cls_Pages::of_PageChangeOrder() {
    QList<int> shown;
    for (int p = 0; p < m_order.Count(); ++p)
        shown.append(m_order.Value(p));
    const std::optional<QList<int>> chosen =
        m_parts.choosePageOrder(platform::messageText(QStringLiteral("msg_PageOrder")),
                                pageTitles(), shown, m_order.IndexForValue(qint16(m_current)));
    if (!chosen) return -1;
    // Only an arrangement of the same pages is taken; anything else would lose pages.
    QList<int> sortedOld = shown, sortedNew = *chosen;
    std::sort(sortedOld.begin(), sortedOld.end());
    std::sort(sortedNew.begin(), sortedNew.end());
    // For example, the shown order [2,0,1] rearranged to [0,1,2] is accepted, but [0,2] is
    // rejected.
    if (sortedOld != sortedNew) return -1;
    m_order.Reset();
    for (int slot : *chosen)
        m_order.Add(qint16(slot));
    MarkMailChanged();
    return 0;
}

// ---- Activation and window state

void cls_Pages::of_PageActivate(frm_Page &page) {
    const int slot = slotOf(&page);
    // Stopping the run and switching sounds happen only when the active slot changes. The pads
    // below are updated on every call.
    if (slot >= 0 && slot != m_current) {
        of_Stop();
        m_current = slot;
        if (!of_IsPlayOnly()) {
            // The previous page's sound is saved before the new page's sound file is opened for
            // editing.
            m_sound.of_Save();
            of_SoundOpen(page.of_GetSoundFile(), true);
        }
    }
    m_owner.enableDisable();
    m_formatPad.of_PageActivate(&page);
    // The audio pad is rebound to the new page's music before the pad moves to that page.
    if (m_audioPad.isUsed()) bindAudioPad();
    m_audioPad.of_PageActivate(&page);
}

int cls_Pages::of_PageUnload(frm_Page &page) {
    // If the format pad refuses, the audio pad is not asked.
    if (m_formatPad.of_PageUnload(&page) == -1 || m_audioPad.of_PageUnload(&page) == -1) return -1;
    m_owner.enableDisable();
    return 0;
}

void cls_Pages::of_RestoreWindow() {
    if (frm_Page *page = currentPage(); page && page->isMinimized()) page->showNormal();
}

void cls_Pages::of_WindowState(bool minimized) {
    m_formatPad.of_OwnerWindowState(minimized);
    m_audioPad.of_OwnerWindowState(minimized);
    // The pads always hear the state change, but the pages are hidden or shown only when the state
    // actually changes.
    if (minimized == m_minimized) return;
    m_minimized = minimized;
    if (minimized) {
        for (QWidget *page : pagesInOrder())
            page->hide();
        return;
    }
    showPagesInOrder();
}

void cls_Pages::showPagesInOrder() {
    const QList<QWidget *> pages = pagesInOrder();
    for (int i = 0; i < pages.size(); ++i) {
        // Every page except the last is shown with the loading flag set. For example, three pages
        // get true, true, false.
        static_cast<frm_Page *>(pages[i])->of_SetLoading(i != pages.size() - 1);
        pages[i]->show();
    }
    // The current page is raised above the others that were just shown.
    if (frm_Page *page = currentPage()) page->raise();
}

void cls_Pages::of_Stop() {
    if (frm_Page *page = currentPage()) page->of_StopPageRun();
    m_sound.of_Stop();
}

// ---- Sound and pads

int cls_Pages::of_SoundOpen(const QString &file, bool editOnly) {
    return m_sound.of_Open(file, editOnly, true, 0, 0);
}

int cls_Pages::of_SoundSave() {
    return m_sound.of_Save();
}

int cls_Pages::of_SoundClose() {
    return m_sound.of_Close();
}

void cls_Pages::of_SoundStop() {
    m_sound.of_Stop();
}

int cls_Pages::of_SoundPlay(bool continuePlaying) {
    // Playing on passes -1 as the first argument; starting over passes 0.
    return m_sound.of_Play(continuePlaying ? -1 : 0, true);
}

int cls_Pages::of_SoundGetMode() {
    return m_sound.of_GetMode();
}

int cls_Pages::of_SoundCopyInitialFile(const QString &target) {
    return m_sound.of_CopyInitialFile(target, true);
}

void cls_Pages::of_ToggleFormatPad(bool show) {
    m_formatPad.of_Toggle(show, currentPage());
}

void cls_Pages::bindAudioPad() {
    auto *pad = dynamic_cast<frm_sound *>(m_audioPad.padForm());
    if (!pad) return;
    // Without a current page, the pad gets no music list.
    IPageMusic *music = m_current >= 0 && m_current < int(m_slots.size())
                            ? m_slots[m_current].music.get()
                            : nullptr;
    // Music that is not a cls_Music reaches the pad as null.
    pad->of_SetSoundClass(&m_sound, dynamic_cast<cls_Music *>(music));
}

void cls_Pages::of_ToggleAudioPad(bool show) {
    if (show) bindAudioPad();
    m_audioPad.of_Toggle(show, currentPage());
}
