#pragma once

#include <memory>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

class IPageMusic;
class QWidget;
struct MailParameters;

// What the mail controller asks of the parts of the program around it: dialogs, the
// floating pads and the pages' music lists.
class IMailParts {
public:
    virtual ~IMailParts() = default;

    // The mail parameters dialog: 0 after OK, -1 cancelled.
    virtual int setMailParameters(MailParameters &parameters, bool firstTime) = 0;
    // The slideshow settings of the mail: 0 after OK, -1 cancelled.
    virtual int setSlideShow(MailParameters &parameters) = 0;
    // The page order dialog: titles in page order, each standing for the slot of the same
    // index; the slots in their new order, or nothing when cancelled.
    virtual std::optional<QList<int>> choosePageOrder(const QString &caption,
                                                      const QStringList &titles,
                                                      const QList<int> &slotNumbers,
                                                      int current) = 0;
    // A new format pad (formatPad) or audio pad form, not shown; null when none exists.
    virtual QWidget *createPad(bool formatPad) = 0;
    // A new music list for one page; null when pages have none.
    virtual std::unique_ptr<IPageMusic> newPageMusic() = 0;
    // A help topic.
    virtual void showHelp(const QString &topic) = 0;
};
