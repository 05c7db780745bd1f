#pragma once

#include "sound/cls_SoundFile.h"

#include <memory>
#include <QPointer>
#include <QString>
#include <QWidget>

class cls_IOItem;
class cls_Sound;
class IPageController;

// The click action of one page object: a message shown, a program, document, Web or e-mail
// address started, and a sound played a number of times. Running it keeps the page voice
// aside while the sound plays and lets window events run meanwhile. Results: 0 done, -1
// failed.
//
// A mail can come from anyone: when the controller says the open mail was received, a start
// of anything but a Web or e-mail address first asks the user, naming what will be started.
// The author's own test from the dialog asks nothing.
class cls_Action {
public:
    // controller: the open mail's controller (work folder, program-wide sound); null for a
    // page without one, which then runs no sound and starts no attached file.
    explicit cls_Action(IPageController *controller);
    ~cls_Action();
    cls_Action(const cls_Action &) = delete;
    cls_Action &operator=(const cls_Action &) = delete;

    void of_Register(QWidget *control) { m_control = control; }
    void of_UnRegister();
    int of_Is() const { return -1; }
    QWidget *control() const { return m_control; }

    bool of_HasParm() const;
    // The "Mouse Click Action" dialog for this action; the action changes only on OK.
    int of_SetParm(const QString &workFolder);
    int of_Run();
    int of_ShowMessage();
    int of_RunApplication();
    // window: the dialog whose closing ends the wait; may be null.
    int of_PlaySound(bool wait, QWidget *window);
    void of_StopSound() { of_StopSoundEx(false); }
    void of_StopSoundEx(bool force);
    int of_OpenSound();
    int of_GetSoundLength();
    int of_KeepStatus();
    int of_RestoreStatus();
    int of_Flip(bool delay);

    // The keys of the section named after the object's section with "_ClickAction".
    int of_Save(cls_IOItem &items, const QString &objectSection) const;
    int of_Load(const cls_IOItem &items, const QString &objectSection, const QString &workFolder);
    // The keys of_Save writes, which the object no longer carries for other writers.
    static bool isOwnedKey(const QString &key);
    static inline const QString SectionSuffix = QStringLiteral("_ClickAction");

    // The stored values, for the HTML page set and the dialog. Sound() and Application()
    // follow the file holder's rule for restored voices.
    QString Sound() const { return m_sound.SoundFile(); }
    void setSound(const QString &file) { m_sound.setSoundFile(file); }
    // The dialog's range; a stored count outside it is brought into it.
    static constexpr int MinSoundRepeat = 1;
    static constexpr int MaxSoundRepeat = 10;
    int SoundRepeat() const { return m_soundRepeat; }
    void setSoundRepeat(int count);
    QString Message() const { return m_message; }
    void setMessage(const QString &text) { m_message = text; }
    QString Application() const { return m_application.SoundFile(); }
    // Trims, and completes "www." addresses with "http://".
    void setApplication(const QString &text);
    int FlipLeftRight() const { return m_flipLeftRight; }
    int FlipTopBottom() const { return m_flipTopBottom; }
    // 0, -1 or 1; any other value is refused with the invalid-property-value error.
    void setFlipLeftRight(int flag);
    void setFlipTopBottom(int flag);
    bool IsPlayingSound() const { return m_isPlayingSound; }

    // While set, starts are the author's own test and ask nothing.
    void setAuthorTest(bool test) { m_authorTest = test; }

private:
    cls_Sound *sound() const;
    bool askBeforeStart(const QString &target) const;
    // The help facility's share of a start: true when the text was a help reference.
    bool runHelp(const QString &text) const;

    IPageController *m_controller;
    QPointer<QWidget> m_control;
    cls_SoundFile m_sound;
    cls_SoundFile m_application;
    QString m_soundNameRead; // the sound's name as the description gave it
    QString m_message;
    int m_soundRepeat = 1;
    int m_flipLeftRight = 0;
    int m_flipTopBottom = 0;
    bool m_isPlayingSound = false;
    bool m_authorTest = false;
    // Cleared by the destructor; a waiting play holds a copy to learn whether it may go on.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
