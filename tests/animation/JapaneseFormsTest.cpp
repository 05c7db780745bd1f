/*
 * Builds the frm_ExploreParm dialog over a default cls_Explore, with no parent and an empty
 * callback, and checks its texts against both catalogue languages.
 */
#include "animation/cls_Explore.h"
#include "animation/frm_ExploreParm.h"

#include "FormCatalogueCheck.h"

#include <gtest/gtest.h>

TEST(JapaneseForms, TheExploreDialogHasBothLanguages) {
    cls_Explore explore;
    frm_ExploreParm dialog(explore, nullptr, [] {});
    testing_support::checkFormCatalogue(&dialog);
}
