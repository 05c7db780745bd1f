/*
 * Tests of cls_Tag, which keeps values inside a text as marker, value, marker (for example
 * "[Repeat]3[Repeat]"), and of cls_ListTags, which stores tag texts in numbered slots. Markers are
 * matched without case and a value needs both of its markers.
 */
#include "util/cls_ListTags.h"
#include "util/cls_Tag.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

TEST(Tag, GetRemoveSet) {
    const QString tag = "[Repeat]3[Repeat][Count]2[Count]";
    EXPECT_EQ(cls_Tag::of_Get(tag, cls_Tag::Repeat()), "3");
    EXPECT_EQ(cls_Tag::of_Get(tag, "[count]"), "2") << "markers found without case";
    EXPECT_EQ(cls_Tag::of_Get(tag, cls_Tag::File()), "");
    EXPECT_EQ(cls_Tag::of_Get("[File]half", cls_Tag::File()), "") << "one marker is no value";
    EXPECT_EQ(cls_Tag::of_Get("[File][File]", cls_Tag::File()), "");

    // Remove drops only the first marker-value-marker group; a marker that is absent leaves the
    // text as it was.
    EXPECT_EQ(cls_Tag::of_Remove(tag, "[Repeat]"), "[Count]2[Count]");
    EXPECT_EQ(cls_Tag::of_Remove(tag, "[File]"), tag);
    EXPECT_EQ(cls_Tag::of_Remove("[A]1[A][A]2[A]", "[A]"), "[A]2[A]") << "the first group only";

    // Set removes every existing group for the marker, including "[A]2[A]" below, and appends the
    // new group at the end with the marker spelled as given.
    EXPECT_EQ(cls_Tag::of_Set(tag, "[Repeat]", "5"), "[Count]2[Count][Repeat]5[Repeat]");
    EXPECT_EQ(cls_Tag::of_Set("", cls_Tag::BackColor(), "255"), "[BackColor]255[BackColor]");
    EXPECT_EQ(cls_Tag::of_Set("[A]1[A]x[A]2[A]", "[a]", "3"), "x[a]3[a]");
    EXPECT_EQ(cls_Tag::of_Set(tag, "", "9"), tag);

    EXPECT_EQ(QStringList({cls_Tag::Animation(), cls_Tag::BackColor(), cls_Tag::Count(),
                           cls_Tag::Country(), cls_Tag::File(), cls_Tag::Picture(),
                           cls_Tag::Repeat(), cls_Tag::Rotate()}),
              QStringList({"[Animation]", "[BackColor]", "[Count]", "[Country]", "[File]",
                           "[Picture]", "[Repeat]", "[Rotate]"}));
}

// setTag with a new key takes a freed slot before it adds one, so Count only grows when no freed
// slot is left; of_Index takes true for a case-sensitive match.
TEST(ListTags, SlotsAreReusedAndFoundByText) {
    cls_ListTags list;
    EXPECT_EQ(list.Tag(0), "");
    list.setTag(0, "[File]a.gif[File]");
    list.setTag(1, "[File]b.gif[File]");
    list.setTag(2, "[File]c.wav[File]");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Tag(1), "[File]b.gif[File]");

    list.setTag(1, "[File]B2.gif[File]");
    EXPECT_EQ(list.Count(), 3) << "an existing key keeps its slot";
    EXPECT_EQ(list.of_Index("[file]b2.GIF[file]", false), 1);
    EXPECT_EQ(list.of_Index("[file]b2.GIF[file]", true), -1);
    EXPECT_TRUE(list.of_Is("[File]c.wav[File]", true));

    list.of_Remove(1);
    EXPECT_EQ(list.Tag(1), "");
    EXPECT_FALSE(list.of_Is("[File]B2.gif[File]", false));
    list.setTag(7, "[File]d.gif[File]");
    EXPECT_EQ(list.Count(), 3) << "the freed slot is taken";
    EXPECT_EQ(list.Tag(7), "[File]d.gif[File]");
    list.setTag(8, "[File]e.gif[File]");
    EXPECT_EQ(list.Count(), 4);

    // After of_Reset the list is empty and even an empty text is not found.
    list.of_Reset();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Tag(0), "");
    EXPECT_EQ(list.of_Index("", false), -1);
}

} // namespace
