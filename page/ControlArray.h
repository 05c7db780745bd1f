#pragma once

#include <functional>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

// A control array of the page: element 0 is an invisible template; objects are further
// elements loaded at run time under the array's name, each taking the lowest free number
// from 1 (the next after the last when none is free). An element's number is kept in its
// "Index" property.
class ControlArray {
public:
    using Factory = std::function<QWidget *(QWidget *templateControl)>;

    ControlArray(const QString &name, QWidget *templateControl, Factory create);

    const QString &name() const { return m_name; }
    QWidget *templateControl() const { return m_template; }
    QWidget *element(int index) const;
    QList<QWidget *> elements() const;
    int lowestFree() const;
    bool contains(const QWidget *element) const;

    // A new element made from the template, hidden; nullptr when it could not be made.
    QWidget *load();
    // The element leaves the array at once (its number is free again) and is deleted
    // once the events running now are done.
    bool unload(QWidget *element);
    // Takes the element out of the array without deleting it (its number is free again),
    // and puts such an element back under its old number, or the lowest free one when that
    // is taken meanwhile. detach gives 0 for no element of this array.
    int detach(QWidget *element);
    void attach(QWidget *element, int index);

private:
    QString m_name;
    QPointer<QWidget> m_template;
    Factory m_create;
    QMap<int, QPointer<QWidget>> m_elements;
};
