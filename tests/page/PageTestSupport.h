#pragma once

#include "PageFakes.h"
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include "page/frm_Page.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace page_test {

// A program folder, recorded boxes and dialogs, a work folder, and pages managed by a fake
// controller whose owner is a fake main window.
class PageTest : public ::testing::Test {
protected:
    PageTest() : controller(work()) { controller.owner = &owner; }

    QString work() const { return m_work.path() + QLatin1Char('/'); }

    std::unique_ptr<frm_Page> newPage() {
        auto page = std::make_unique<frm_Page>();
        page->of_SetPageHandler(&controller);
        page->resize(800, 600);
        return page;
    }

    // A picture file of one colour in the work folder.
    QString writePicture(const QString &name, const QColor &color, QSize size) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        const QString path = work() + name;
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // A page file in the work folder: the page section with its header and the given
    // keys and sections after it.
    QString writeTestPage(const QString &objects) const {
        const QString path = work() + QStringLiteral("$QLO$_PGtest.INI");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("[Page]\nProduct=QLO\nVersion=1.01\nText=Hand made\n" + objects).toUtf8());
        return path;
    }

    // The page's objects, front-most first, as names with their first caption or file.
    static QList<QWidget *> objectsFrontToBack(const QWidget &page) {
        QList<QWidget *> objects;
        const QObjectList children = page.children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto *widget = qobject_cast<QWidget *>(*it);
            if (widget && !widget->isHidden() &&
                widget->objectName().contains(QLatin1String("_Obj")))
                objects.append(widget);
        }
        return objects;
    }

    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingDialogs dialogs;
    QTemporaryDir m_work;
    FakeOwner owner;
    FakeController controller;
};

} // namespace page_test
