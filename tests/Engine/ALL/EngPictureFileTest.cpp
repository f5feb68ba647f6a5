// Picture files: the exact JSON text, a save and load giving the same picture, the older layer
// form, and the reader's handling of odd or missing values.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngPicture.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

namespace {

// Reads the whole file as text for exact comparison.
std::string ReadText(const std::string& path)
{
  std::vector<unsigned char> bytes = render_test::ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Writes the text as raw bytes, with no terminator added.
void WriteText(const std::string& path, const std::string& text)
{
  render_test::WriteFileBytes(path, text.data(), text.size());
}

// The text of one member line or array value at a depth of tabs.
std::string Line(int depth, const std::string& text) { return std::string((size_t)depth, '\t') + text + "\n"; }

// Gives the key and its opening bracket, then one value per line a level deeper with commas
// between values, then a closing bracket that carries a comma unless last is true.
std::string NumberArray(int depth, const std::string& key, const std::vector<std::string>& values, bool last = false)
{
  std::string out = Line(depth, "\"" + key + "\" : [");
  for (size_t i = 0; i < values.size(); i++)
    out += Line(depth + 1, values[i] + (i + 1 < values.size() ? "," : ""));
  return out + Line(depth, last ? "]" : "],");
}

// A minimal stage object with the required keys and the given extra members.
std::string StageJson(const std::string& extra, const std::string& tex_num = "0")
{
  // The extra text must begin with ", " to join the keys before it; tex_num is spliced in as raw
  // JSON, so it can be a fraction or a negative number.
  return "{\"TexNum\" : " + tex_num +
         ", \"Alpha Level\" : 1, \"Alpha Throb On\" : 0, \"Alpha Throb Min Level\" : 0,"
         " \"Alpha Throb Speed\" : 0.5, \"Alpha Throb Mult\" : 1" +
         extra + "}";
}

class EngPictureFileTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Each test starts with an empty log, clock 10 and frame step 0.
    render_test::ClearLog();
    eng_main_current_time = 10;
    eng_main_frames_per_second = 0;
    dir = render_test::TempDir();
    // AddTexture checks that a file exists, so a.png and b.tga are written with one byte each.
    render_test::WriteFileBytes(dir + "/a.png", "x", 1);
    render_test::WriteFileBytes(dir + "/b.tga", "x", 1);
  }

  std::string dir;
};

}  // namespace

TEST_F(EngPictureFileTest, TheFileHasTheExactTextAndKeyOrder)
{
  EngPicture p;
  p.SetPath(dir.c_str());
  // A null path is kept as an empty Path, as the expected text shows.
  ASSERT_EQ(p.AddTexture(nullptr, "a.png"), 1);
  ASSERT_EQ(p.AddSet("Sky"), 1);
  p.GetStage(p.GetSet(0), 0)->tex_num = 0;
  p.GetStage(p.GetSet(0), 0)->alpha.throb_mult = 1.5f;
  // The third argument 1 adds the .ttx extension, so the file is pic.ttx; the loads in these tests
  // pass the same flag.
  ASSERT_EQ(p.SaveToFile(dir.c_str(), "pic", 1), 1);

  // Keys appear in a fixed order, one tab per level; whole numbers print with no decimal point,
  // 1.5 keeps its fraction, and the last member of each object has no comma.
  std::string expected = "{\n";
  expected += NumberArray(1, "Draw Area", {"0", "0", "640", "480"});
  expected += Line(1, "\"Textures\" : [") + Line(2, "{") + Line(3, "\"Number\" : 0,") + Line(3, "\"Path\" : \"\",") +
              Line(3, "\"Filename\" : \"a.png\"") + Line(2, "}") + Line(1, "],");
  expected += Line(1, "\"Sets\" : [") + Line(2, "{") + Line(3, "\"Name\" : \"Sky\",") + Line(3, "\"Stages\" : [") +
              Line(4, "{");
  const int d = 5;
  expected += Line(d, "\"Number\" : 0,") + Line(d, "\"TexNum\" : 0,");
  expected += NumberArray(d, "Locks", {"0", "0", "0", "0"});
  expected += NumberArray(d, "Main Area", {"0", "0", "1", "1"});
  expected += Line(d, "\"Trans Type\" : 0,");
  expected += NumberArray(d, "Trans Speeds", {"0", "0"});
  expected += NumberArray(d, "Trans End Area", {"0", "0", "0", "0"});
  expected += NumberArray(d, "Trans Random Area", {"0", "0", "0", "0"});
  expected += NumberArray(d, "RotFlags", {"0", "0"});
  expected += NumberArray(d, "RotValues", {"0", "0", "0", "1"});
  expected += Line(d, "\"Show\" : 1,") + Line(d, "\"Alpha Level\" : 1,") + Line(d, "\"Alpha Blend Type\" : 0,");
  expected += NumberArray(d, "Alpha Times", {"0", "0", "1", "0"});
  expected += Line(d, "\"Alpha Throb On\" : 0,") + Line(d, "\"Alpha Throb Min Level\" : 0,") +
              Line(d, "\"Alpha Throb Speed\" : 0.5,") + Line(d, "\"Alpha Throb Mult\" : 1.5,") +
              Line(d, "\"TC Default\" : 1,");
  expected += NumberArray(d, "TC TC", {"0", "0", "1", "1"});
  expected += NumberArray(d, "TC Tile", {"1", "1"});
  expected += Line(d, "\"TC Move\" : 0,");
  expected += NumberArray(d, "TC Speed", {"0", "0"}, true);
  // The file ends at the closing brace with no newline after it.
  expected += Line(4, "}") + Line(3, "]") + Line(2, "}") + Line(1, "]") + "}";
  EXPECT_EQ(ReadText(dir + "/pic.ttx"), expected);
}

TEST_F(EngPictureFileTest, AnEmptyPictureStillWritesItsTexturesAndSets)
{
  EngPicture p;
  // With nothing added, the save still succeeds.
  ASSERT_EQ(p.SaveToFile(dir.c_str(), "empty", 1), 1);
  std::string text = ReadText(dir + "/empty.ttx");
  size_t area = text.find("\"Draw Area\"");
  size_t textures = text.find("\"Textures\" : [");
  size_t sets = text.find("\"Sets\" : [");
  ASSERT_NE(area, std::string::npos);
  ASSERT_NE(textures, std::string::npos) << text;
  ASSERT_NE(sets, std::string::npos) << text;
  // The draw area comes first, then textures, then sets.
  EXPECT_LT(area, textures);
  EXPECT_LT(textures, sets);
  EngPicture q;
  // The load succeeds because Sets is present, even empty; a file without it is refused in
  // LoadRefusals.
  ASSERT_EQ(q.LoadFromFile(dir.c_str(), "empty", 1, 0), 1);
  EXPECT_EQ(q.GetNumTextures(), 0);
  EXPECT_EQ(q.GetNumSets(), 0);
}

TEST_F(EngPictureFileTest, ASavedPictureLoadsBackTheSame)
{
  EngPicture p;
  p.SetPath(dir.c_str());
  // Each stage field below is set away from its default so the byte comparisons after loading
  // cover it.
  p.SetDrawArea(10, 20, 300, 200);
  ASSERT_EQ(p.AddTexture(nullptr, "a.png"), 1);
  // b.tga is given an explicit directory, so its stored path differs from the empty one of a.png.
  ASSERT_EQ(p.AddTexture(dir.c_str(), "b.tga"), 1);
  p.AddSet("Back");
  p.AddSet("Front");
  EngPictureSet* front = p.GetSet(1);
  p.AddStage(front);
  EngPictureStage* s = p.GetStage(front, 1);
  s->tex_num = 1;
  s->locks[0] = 1;
  s->locks[3] = 1;
  s->pos.main_area = {0.25f, 0.5f, 0.125f, 0.75f};
  s->pos.trans_type = 3;
  s->pos.trans_speeds[0] = 0.3f;
  s->pos.trans_speeds[1] = 2;
  s->pos.trans_end_area = {0.1f, 0.2f, 0.3f, 0.4f};
  s->pos.trans_random_area = {0.5f, 0.6f, 0.7f, 0.8f};
  s->rot_flags[0] = 1;
  s->rot_flags[1] = 4;
  const float rot[4] = {10, 350, 45, 0.5f};
  memcpy(s->rot_values, rot, sizeof(rot));
  s->alpha.show = 0;
  s->alpha.level = 0.7f;
  s->alpha.blend_type = 13;
  const float times[4] = {0.5f, 1.5f, 2, 20};
  memcpy(s->alpha.times, times, sizeof(times));
  s->alpha.throb_on = 1;
  s->alpha.throb_min_level = 0.1f;
  s->alpha.throb_speed = 3;
  s->alpha.throb_mult = 0.25f;
  s->tc.use_default = 0;
  s->tc.coords = {0.1f, 0.2f, 0.9f, 0.8f};
  s->tc.tile = {3, 4};
  s->tc.move = 1;
  s->tc.move_speed = {-0.5f, 0.25f};
  // Flag 0 keeps the filename as given, round.json; the save also leaves the picture's path at the
  // save directory.
  ASSERT_EQ(p.SaveToFile(dir.c_str(), "round.json", 0), 1);
  EXPECT_STREQ(p.GetPath(), dir.c_str());

  EngPicture q;
  ASSERT_EQ(q.LoadFromFile(dir.c_str(), "round.json", 0, 0), 1);
  EXPECT_STREQ(q.GetPath(), dir.c_str());
  // Structures are compared byte by byte, so each field must read back exactly as written.
  EXPECT_EQ(memcmp(&q.GetDrawArea(), &p.GetDrawArea(), sizeof(_Dimension)), 0);
  ASSERT_EQ(q.GetNumTextures(), 2);
  for (int i = 0; i < 2; i++)
  {
    EXPECT_STREQ(q.GetTexture(i)->path, p.GetTexture(i)->path);
    EXPECT_STREQ(q.GetTexture(i)->filename, p.GetTexture(i)->filename);
  }
  ASSERT_EQ(q.GetNumSets(), 2);
  for (int n = 0; n < 2; n++)
  {
    EngPictureSet* a = p.GetSet(n);
    EngPictureSet* b = q.GetSet(n);
    EXPECT_STREQ(a->name, b->name);
    ASSERT_EQ(a->stages.size(), b->stages.size());
    for (size_t i = 0; i < a->stages.size(); i++)
    {
      const EngPictureStage& x = a->stages[i];
      const EngPictureStage& y = b->stages[i];
      // Each loaded stage carries the check marker, as stages from AddStage do.
      EXPECT_EQ(y.check, ENG_PICTURE_STAGE_CHECK);
      EXPECT_EQ(x.tex_num, y.tex_num);
      EXPECT_EQ(memcmp(x.locks, y.locks, sizeof(x.locks)), 0);
      EXPECT_EQ(memcmp(&x.pos, &y.pos, sizeof(x.pos)), 0) << n << "/" << i;
      EXPECT_EQ(memcmp(x.rot_flags, y.rot_flags, sizeof(x.rot_flags)), 0);
      EXPECT_EQ(memcmp(x.rot_values, y.rot_values, sizeof(x.rot_values)), 0);
      EXPECT_EQ(memcmp(&x.alpha, &y.alpha, sizeof(x.alpha)), 0) << n << "/" << i;
      EXPECT_EQ(memcmp(&x.tc, &y.tc, sizeof(x.tc)), 0) << n << "/" << i;
    }
  }
  // The run-time values start again.
  EXPECT_FLOAT_EQ(q.GetSet(1)->stages[1].vars.rot_angle, 10);
  EXPECT_FLOAT_EQ(q.GetSet(1)->stages[1].vars.alpha.times[3][1], 0.5f);
}

TEST_F(EngPictureFileTest, OlderLayerFilesBecomeOneStageSets)
{
  // The older form has a Layers array of single stages, each with a Name; the first layer has an
  // empty name, Show and Locks, the second only a name.
  WriteText(dir + "/layers.ttx", "{\"Textures\" : [{\"Number\" : 0, \"Path\" : \"\", \"Filename\" : \"a.png\"}],"
                                 " \"Layers\" : [" +
                                     StageJson(", \"Name\" : \"\", \"Show\" : 1, \"Locks\" : [1, 1, 1, 1]") + ", " +
                                     StageJson(", \"Name\" : \"Top\"") + "]}");
  EngPicture p;
  ASSERT_EQ(p.LoadFromFile(dir.c_str(), "layers", 1, 0), 1);
  ASSERT_EQ(p.GetNumSets(), 2);
  // An empty layer name becomes "Layer" plus its index; a given name is kept.
  EXPECT_STREQ(p.GetSet(0)->name, "Layer 0");
  EXPECT_STREQ(p.GetSet(1)->name, "Top");
  EXPECT_EQ(p.GetNumStages(p.GetSet(0)), 1);
  EngPictureStage* s = p.GetStage(p.GetSet(0), 0);
  // Locks in a layer are not read, times[2] reads 0 rather than the new-stage default 1, and Show
  // 1 is kept.
  EXPECT_EQ(s->locks[0], 0) << "layers have no locks";
  EXPECT_FLOAT_EQ(s->alpha.times[2], 0);
  EXPECT_EQ(s->alpha.show, 1);
  EXPECT_EQ(s->tex_num, 0);

  // With both forms, the sets win.
  WriteText(dir + "/both.ttx", "{\"Sets\" : [{\"Name\" : \"S\", \"Stages\" : [" + StageJson("", "-1") +
                                   "]}], \"Layers\" : [" + StageJson(", \"Name\" : \"L\"") + "]}");
  // Reloading into the same picture replaces its sets, and with both arrays only the one set from
  // Sets appears.
  ASSERT_EQ(p.LoadFromFile(dir.c_str(), "both", 1, 0), 1);
  ASSERT_EQ(p.GetNumSets(), 1);
  EXPECT_STREQ(p.GetSet(0)->name, "S");
}

TEST_F(EngPictureFileTest, MissingOptionalKeysReadAsZero)
{
  // Only the six keys from StageJson, a texture of -1 and an empty set name.
  WriteText(dir + "/sparse.ttx", "{\"Sets\" : [{\"Name\" : \"\", \"Stages\" : [" + StageJson("", "-1") + "]}]}");
  EngPicture p;
  ASSERT_EQ(p.LoadFromFile(dir.c_str(), "sparse", 1, 0), 1);
  // An empty set name becomes "Set" plus its index.
  EXPECT_STREQ(p.GetSet(0)->name, "Set 0");
  EngPictureStage* s = p.GetStage(p.GetSet(0), 0);
  // Missing optional keys read as 0, even where a new stage defaults to 1 (Show, TC Tile), though
  // the main area keeps its preset width 1 and the draw area its width 640; the missing TC Tile is
  // named in the log.
  EXPECT_EQ(s->alpha.show, 0);
  EXPECT_FLOAT_EQ(s->tc.tile.x, 0);
  EXPECT_FLOAT_EQ(s->tc.tile.y, 0);
  EXPECT_FLOAT_EQ(s->pos.main_area.w, 1) << "the main area is preset";
  EXPECT_TRUE(render_test::LogContains("TC Tile"));
  EXPECT_FLOAT_EQ(p.GetDrawArea().w, 640);
}

TEST_F(EngPictureFileTest, TextureNumbersAreRoundedAndChecked)
{
  struct Case
  {
    const char* value;
    int tex_num;
  } cases[] = {{"2.6", -1}, {"1.4", 1}, {"1.5", 1}, {"-2", -1}, {"2", 2}};
  // Three textures, indexes 0 to 2. The number is rounded, then checked: 2.6 rounds to 3, past the
  // last index, and becomes -1; 1.4 and 1.5 give 1; -2 becomes -1; 2 is kept.
  for (const Case& c : cases)
  {
    std::string textures = "\"Textures\" : [";
    for (int i = 0; i < 3; i++)
      textures += std::string(i ? ", " : "") + "{\"Number\" : " + std::to_string(i) +
                  ", \"Path\" : \"\", \"Filename\" : \"a.png\"}";
    WriteText(dir + "/tex.ttx", "{" + textures + "], \"Sets\" : [{\"Name\" : \"S\", \"Stages\" : [" +
                                    StageJson("", c.value) + "]}]}");
    EngPicture p;
    ASSERT_EQ(p.LoadFromFile(dir.c_str(), "tex", 1, 0), 1);
    EXPECT_EQ(p.GetStage(p.GetSet(0), 0)->tex_num, c.tex_num) << c.value;
  }
}

TEST_F(EngPictureFileTest, HugeCharValuesAreCutLikeEveryOtherCharField)
{
  // 2^32 + 1 keeps its low bits: 1 for the throb switch as for the show flag.
  WriteText(dir + "/huge.ttx", "{\"Sets\" : [{\"Name\" : \"S\", \"Stages\" : [{\"TexNum\" : -1,"
                               " \"Alpha Level\" : 1, \"Alpha Throb On\" : 4294967297, \"Alpha Throb Min Level\" : 0,"
                               " \"Alpha Throb Speed\" : 0.5, \"Alpha Throb Mult\" : 1, \"Show\" : 4294967297}]}]}");
  EngPicture p;
  ASSERT_EQ(p.LoadFromFile(dir.c_str(), "huge", 1, 0), 1);
  EngPictureStage* s = p.GetStage(p.GetSet(0), 0);
  EXPECT_EQ(s->alpha.show, 1);
  EXPECT_EQ(s->alpha.throb_on, 1);

  // The switch is still required to be a number.
  WriteText(dir + "/text.ttx", "{\"Sets\" : [{\"Name\" : \"S\", \"Stages\" : [{\"TexNum\" : -1,"
                               " \"Alpha Level\" : 1, \"Alpha Throb On\" : \"on\", \"Alpha Throb Min Level\" : 0,"
                               " \"Alpha Throb Speed\" : 0.5, \"Alpha Throb Mult\" : 1}]}]}");
  // A string where a number is required fails the whole load, logs the json exception and leaves
  // no sets, though the picture held one from the previous load.
  EXPECT_EQ(p.LoadFromFile(dir.c_str(), "text", 1, 0), 0);
  EXPECT_TRUE(render_test::LogContains("json::Exception <"));
  EXPECT_EQ(p.GetNumSets(), 0);
}

TEST_F(EngPictureFileTest, AnUnknownTransitionKindBecomesStill)
{
  WriteText(dir + "/trans.ttx",
            "{\"Sets\" : [{\"Name\" : \"S\", \"Stages\" : [" + StageJson(", \"Trans Type\" : 7") + "]}]}");
  EngPicture p;
  ASSERT_EQ(p.LoadFromFile(dir.c_str(), "trans", 1, 0), 1);
  // Trans Type 7 is not a known kind, so it is logged and read as 0.
  EXPECT_TRUE(render_test::LogContains("Invalid trans type 7."));
  EXPECT_EQ(p.GetStage(p.GetSet(0), 0)->pos.trans_type, 0);
}

TEST_F(EngPictureFileTest, AMissingRequiredKeyFailsTheWholeLoad)
{
  EngPicture p;
  // This set is there to show that a failed load clears what the picture held before, not only
  // what it read.
  p.AddSet("old");
  // The stage has only TexNum, without the alpha keys from StageJson.
  WriteText(dir + "/bad.ttx", "{\"Textures\" : [{\"Number\" : 0, \"Path\" : \"\", \"Filename\" : \"a.png\"}],"
                              " \"Sets\" : [{\"Name\" : \"S\", \"Stages\" : [{\"TexNum\" : 0}]}]}");
  EXPECT_EQ(p.LoadFromFile(dir.c_str(), "bad", 1, 0), 0);
  EXPECT_TRUE(render_test::LogContains("json::Exception <"));
  EXPECT_EQ(p.GetNumSets(), 0);
  EXPECT_EQ(p.GetNumTextures(), 0);

  // A number for Name is the wrong type and fails the same way.
  WriteText(dir + "/wrongtype.ttx", "{\"Sets\" : [{\"Name\" : 5, \"Stages\" : []}]}");
  EXPECT_EQ(p.LoadFromFile(dir.c_str(), "wrongtype", 1, 0), 0);
  EXPECT_EQ(p.GetNumSets(), 0);
}

TEST_F(EngPictureFileTest, ASetWithoutStagesLoadsButDoesNotDraw)
{
  // An empty Stages array is accepted.
  WriteText(dir + "/empty.ttx", "{\"Sets\" : [{\"Name\" : \"S\", \"Stages\" : []}]}");
  EngPicture p;
  ASSERT_EQ(p.LoadFromFile(dir.c_str(), "empty", 1, 0), 1);
  EXPECT_EQ(p.GetNumSets(), 1);
  render_test::ClearLog();
  // The set cannot be fetched, though: GetSet returns null and logs that it has no stages.
  EXPECT_EQ(p.GetSet(0), nullptr);
  EXPECT_TRUE(render_test::LogContains("Set num 0 has no stages [0]"));
}

TEST_F(EngPictureFileTest, LoadRefusals)
{
  EngPicture p;
  // An empty filename is refused, and a save with a null filename returns 0.
  EXPECT_EQ(p.LoadFromFile(dir.c_str(), "", 0, 0), 0);
  EXPECT_TRUE(render_test::LogContains("No filename"));
  EXPECT_EQ(p.SaveToFile(dir.c_str(), nullptr, 0), 0);

  render_test::ClearLog();
  // The fourth argument 1 makes a missing file fail quietly, with no debug messages; with 0 the
  // full path with its extension is logged.
  EXPECT_EQ(p.LoadFromFile(dir.c_str(), "missing", 1, 1), 0);
  EXPECT_EQ(DebugGetNumMessages(), 0) << "quiet";
  EXPECT_EQ(p.LoadFromFile(dir.c_str(), "missing", 1, 0), 0);
  EXPECT_TRUE(render_test::LogContains(("File not found <" + dir + "/missing.ttx>").c_str()));

  // A file with neither Sets nor Layers is refused, with its name in the message.
  WriteText(dir + "/nothing.ttx", "{\"Textures\" : []}");
  EXPECT_EQ(p.LoadFromFile(dir.c_str(), "nothing", 1, 0), 0);
  EXPECT_TRUE(render_test::LogContains("Needed elements not found file [nothing]"));

  // Truncated JSON fails to load.
  WriteText(dir + "/broken.ttx", "{\"Sets\" : [");
  EXPECT_EQ(p.LoadFromFile(dir.c_str(), "broken", 1, 0), 0);

  // An 1100-character name is refused as too long.
  EXPECT_EQ(p.LoadFromFile(dir.c_str(), std::string(1100, 'f').c_str(), 1, 0), 0);
  EXPECT_TRUE(render_test::LogContains("Filename too long"));
}
