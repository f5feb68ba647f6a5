/*
 * Checks the cutter that splits script text into paragraphs at newlines and three-character style
 * tags, giving each paragraph a style digit, an alignment from the tag's brackets, its text
 * offsets and whether it ends a line; untagged paragraphs get -1 for style and alignment.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "Engine/MWin/MWinScriptButtonParagraphs.h"

namespace
{
// Runs the cutter twice: first with no table to get the count, then into a table of that size,
// which must report the same count.
std::vector<MWinScriptParagraph> Cut(const char* text)
{
	int length = (int)strlen(text);
	int count = MWinScriptCutParagraphs(text, length, nullptr, 0);
	std::vector<MWinScriptParagraph> table(count);
	EXPECT_EQ(count, MWinScriptCutParagraphs(text, length, table.data(), count));
	return table;
}
} // namespace

TEST(MWinScriptParagraphs, TitleTagThenPlainBody)
{
	// The tag takes offsets 0..2, so "Title" runs 3..8 and the newline at 8 ends the line; "Body"
	// runs 9..13, and text_length holds the whole text's length, 13.
	auto p = Cut("<1<Title\nBody");
	ASSERT_EQ(2u, p.size());
	EXPECT_EQ(1, p[0].style);
	EXPECT_EQ(0, p[0].alignment);
	EXPECT_EQ(3, p[0].text_start);
	EXPECT_EQ(8, p[0].text_end);
	EXPECT_EQ(1, p[0].ends_line);
	EXPECT_EQ(-1, p[1].style);
	EXPECT_EQ(-1, p[1].alignment);
	EXPECT_EQ(9, p[1].text_start);
	EXPECT_EQ(13, p[1].text_end);
	EXPECT_EQ(13, p[1].text_length);
}

TEST(MWinScriptParagraphs, TagInsideALineContinuesTheLine)
{
	// A tag in mid-line closes "A" at 1 without ending the line; "<2>" gives style 2, alignment 1
	// and text from 4.
	auto p = Cut("A<2>B");
	ASSERT_EQ(2u, p.size());
	EXPECT_EQ(0, p[0].ends_line);
	EXPECT_EQ(1, p[0].text_end);
	EXPECT_EQ(2, p[1].style);
	EXPECT_EQ(1, p[1].alignment);
	EXPECT_EQ(4, p[1].text_start);
	EXPECT_EQ(1, p[1].ends_line);
}

TEST(MWinScriptParagraphs, TagFormsAndNonTags)
{
	struct Case
	{
		const char* tag;
		char is_tag;
		int alignment;
	} cases[] = {{"<0<", 1, 0}, {"<3>", 1, 1}, {">5>", 1, 2}, {">4<", 1, -1}, {"<9<", 0, 0}, {"<1", 0, 0}, {"(1<", 0, 0}};
	for (const Case& c : cases)
	{
		signed char style = -9;
		EngInt32 alignment = -9;
		EXPECT_EQ(c.is_tag, MWinScriptIsTagAt(c.tag, (int)strlen(c.tag), 0, &style, &alignment)) << c.tag;
		if (c.is_tag)
		{
			EXPECT_EQ(c.alignment, alignment) << c.tag;
		}
	}
	// A non-tag stays part of the text, so the paragraph covers all four characters.
	auto p = Cut("<9<x");
	ASSERT_EQ(1u, p.size());
	EXPECT_EQ(0, p[0].text_start);
	EXPECT_EQ(4, p[0].text_end);
}

TEST(MWinScriptParagraphs, EmptyParagraphsCount)
{
	// Two newlines in a row leave an empty middle paragraph.
	auto p = Cut("a\n\nb");
	ASSERT_EQ(3u, p.size());
	EXPECT_EQ(p[1].text_start, p[1].text_end);
	// Two adjacent tags give the first an empty paragraph that does not end a line.
	auto q = Cut("<1<<2<x");
	ASSERT_EQ(2u, q.size());
	EXPECT_EQ(1, q[0].style);
	EXPECT_EQ(q[0].text_start, q[0].text_end);
	EXPECT_EQ(0, q[0].ends_line);
	EXPECT_EQ(2, q[1].style);
}

TEST(MWinScriptParagraphs, TrailingTagStartsAtTheTextsEnd)
{
	// A trailing tag opens a final paragraph at offset 5, the text's end; a trailing newline adds
	// no empty paragraph, and empty text gives none.
	auto p = Cut("ab<1<");
	ASSERT_EQ(2u, p.size());
	EXPECT_EQ(5, p[1].text_start);
	auto q = Cut("ab\n");
	ASSERT_EQ(1u, q.size());
	EXPECT_EQ(0, MWinScriptCutParagraphs("", 0, nullptr, 0));
}
