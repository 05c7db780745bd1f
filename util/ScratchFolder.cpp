/*
 * Holds one new work folder for the object's lifetime and deletes it recursively when destroyed.
 */
#include "util/ScratchFolder.h"

#include "util/cls_Dir.h"

#include <QDir>

ScratchFolder::ScratchFolder() : m_path(cls_Dir().of_CreateTempPath()) {}

ScratchFolder::~ScratchFolder() {
    if (!m_path.isEmpty()) QDir(m_path).removeRecursively();
}
