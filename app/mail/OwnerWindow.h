#pragma once

#include "page/IPageOwner.h"

#include <QPointer>
#include <QWidget>

class IMailParts;

// The owner window (the main window, or the player while it plays) as the controller and
// its pages see it. Its members are reached by name, and a member it lacks is skipped:
// of_SetCaption(QString), of_EnableDisable(), of_LoadProgress(int, int), of_IsPlayOnly(),
// of_KeyDown(int, Qt::KeyboardModifiers, bool), of_Stop(), of_Save(), runCommand(QString),
// toggleState(QString) and the busy pointer in its MouseIcon property.
class OwnerWindow final : public IPageOwner {
public:
    explicit OwnerWindow(IMailParts &parts) : m_parts(parts) {}

    void setWindow(QWidget *window) { m_window = window; }
    QWidget *window() const { return m_window; }

    void setCaption(const QString &caption);
    void enableDisable();
    void loadProgress(int position, int count);
    bool isPlayOnly() const;
    // The owner's busy pointer, or the system's one.
    QCursor busyCursor() const;

    // IPageOwner
    QWidget *ownerWindow() override { return m_window; }
    void of_KeyDown(int key, Qt::KeyboardModifiers modifiers, bool inEdit) override;
    void of_Stop() override;
    int of_Save() override;
    bool toggleValue(Toggle toggle) const override;
    void flipToggle(Toggle toggle) override;
    void addObject(AddObject kind) override;
    void showHelp(const QString &topic) override;
    QString chooseMedia(const QString &request, const QString &workFolder) override;
    std::optional<QString> inputText(const QString &proposed, bool isNew) override;

private:
    IMailParts &m_parts;
    QPointer<QWidget> m_window;
};
