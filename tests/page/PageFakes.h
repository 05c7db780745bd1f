/*
 * Fakes for the page's owner window and controller. They count calls and append arguments to
 * public lists that tests inspect afterwards. FakeOwner answers its chooser and text-input
 * requests from queues consumed front first. FakeController implements both the page controller
 * and the sound mail state, returning itself for the latter. It hands out the owner, sound object
 * and folder stored in its public fields.
 */
#pragma once

#include "page/IPageController.h"
#include "page/IPageOwner.h"
#include "sound/ISoundMailState.h"

#include <deque>
#include <functional>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <utility>

// The main window and the mail controller as a page sees them: they record what the page
// asks of them and answer from values the test sets.
namespace page_test {

class FakeOwner final : public IPageOwner {
public:
    FakeOwner() { window.setObjectName(QStringLiteral("frm_Quillo")); }

    // Returns the same embedded window every time and counts how often it was asked for.
    QWidget *ownerWindow() override {
        ++ownerWindowCalls;
        return &window;
    }
    void of_KeyDown(int key, Qt::KeyboardModifiers modifiers, bool) override {
        keys.append({key, modifiers});
    }
    void of_Stop() override { ++stops; }
    int of_Save() override {
        ++saves;
        return 0;
    }
    bool toggleValue(Toggle toggle) const override { return toggles.contains(toggle); }
    // Adds the toggle if absent and removes one copy if present, so toggleValue flips with each
    // call.
    void flipToggle(Toggle toggle) override {
        if (!toggles.removeOne(toggle)) toggles.append(toggle);
    }
    void addObject(AddObject kind) override { added.append(kind); }
    void showHelp(const QString &topic) override { helpTopics.append(topic); }
    QString chooseMedia(const QString &request, const QString &) override {
        mediaRequests.append(request);
        // std::exchange clears the callback before it runs, so it fires only once even if it opens
        // another chooser.
        if (whileChoosing) std::exchange(whileChoosing, nullptr)();
        // With no queued answer the chooser returns an empty string.
        if (chosen.empty()) return {};
        const QString answer = chosen.front();
        chosen.pop_front();
        return answer;
    }
    std::optional<QString> inputText(const QString &proposed, bool) override {
        proposals.append(proposed);
        // An empty queue yields std::nullopt; a test can also queue a nullopt to get that answer
        // for a single call.
        if (texts.empty()) return std::nullopt;
        const std::optional<QString> answer = texts.front();
        texts.pop_front();
        return answer;
    }

    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    QWidget window;
    int ownerWindowCalls = 0;
    QList<Key> keys;
    int stops = 0;
    int saves = 0;
    QList<Toggle> toggles;
    QList<AddObject> added;
    QStringList helpTopics;
    QStringList mediaRequests;
    std::deque<QString> chosen;
    // Runs once while the next chooser is open (the user changing files meanwhile).
    std::function<void()> whileChoosing;
    QStringList proposals;
    std::deque<std::optional<QString>> texts;
};

class FakeController final : public IPageController, public ISoundMailState {
public:
    explicit FakeController(QString workFolder) : workFolder(std::move(workFolder)) {}

    // owner stays null until a test sets it.
    IPageOwner *of_GetOwnerForm() const override { return owner; }
    bool of_IsPlayOnly() const override { return playOnly; }
    QString of_GetWorkDir() const override { return workFolder; }
    void of_PageActivate(frm_Page &) override { ++activations; }
    // Page unload returns whatever unloadAnswer holds, 0 by default.
    int of_PageUnload(frm_Page &) override { return unloadAnswer; }
    int of_ChangeTitle() override {
        ++titleChanges;
        return 0;
    }
    void of_FormatText(QWidget *control) override { formatted.append(control); }
    bool of_HasSoundCard() const override { return soundCard; }
    bool runMaximized() const override { return maximized; }
    int of_SoundOpen(const QString &file, bool) override {
        soundCalls.append(QStringLiteral("open ") + file);
        return 0;
    }
    int of_SoundClose() override {
        soundCalls.append(QStringLiteral("close"));
        return 0;
    }
    void of_SoundStop() override { ++soundStops; }
    int of_SoundSave() override { return 0; }
    int of_SoundGetlength() override { return soundLength; }
    int of_SoundCopyInitialFile(const QString &target) override {
        soundCalls.append(QStringLiteral("initial ") + target);
        return 0;
    }
    cls_Sound *of_GetSound() override { return sound; }
    // The same object serves as the sound mail state, so the flags below answer both interfaces.
    const ISoundMailState *of_GetSoundMailState() const override { return this; }
    bool of_IsReceivedMail() const override { return received; }
    bool of_PlaysRestoredVoices() const override { return restoredVoices; }
    // Both work-folder queries return the string passed to the constructor.
    QString of_GetWorkFolder() const override { return workFolder; }
    void markMailChanged() override { changed = true; }
    void clearMailChanged() override { changed = false; }

    QString workFolder;
    IPageOwner *owner = nullptr;
    cls_Sound *sound = nullptr;
    bool received = false;
    bool restoredVoices = false;
    bool playOnly = false;
    bool soundCard = true;
    bool maximized = false;
    int unloadAnswer = 0;
    int activations = 0;
    int titleChanges = 0;
    int soundStops = 0;
    int soundLength = 0;
    // QPointer entries turn null if a formatted control is later destroyed, instead of dangling.
    QList<QPointer<QWidget>> formatted;
    QStringList soundCalls;
    bool changed = false;
};

} // namespace page_test
