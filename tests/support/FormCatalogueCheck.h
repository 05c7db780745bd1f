#pragma once

class QWidget;

namespace testing_support {

// Loads the shipped catalogue "Locale/<form's object name>.txt" for form and checks that it
// names every caption, tool tip and fixed item the form shows, that switching to Japanese changes
// them and switching back restores them. The Japanese form is grabbed to
// <build>/screenshots/<form>_ja.png for looking at. Failures are reported with gtest.
void checkFormCatalogue(QWidget *form);

} // namespace testing_support
