/*
 * Pins down which JSON the reader takes and what the writer gives back. The records name their
 * fields through macros, json::Read returns a record or nothing, and json::Write returns text.
 * Sample mixes numbers, text, dates, nested records, lists, a map and raw JSON, so one type serves
 * nearly every case.
 */
#include "platform/services/json.h"

#include <gtest/gtest.h>

namespace zerrow {
namespace {

struct Named {
  std::string name;
  JSON_FIELDS(name)
};

struct Sample : Named {
  // A default other than zero shows whether a null leaves the field alone.
  int count = 7;
  std::int64_t big = 0;
  bool flag = false;
  double price = 0;
  DateTime when = {};
  std::optional<Named> child;
  std::vector<std::vector<int>> rows;
  std::map<int, Named> byId;
  RawJson raw;
  // Fields are written in the order given here, after those of the base.
  JSON_FIELDS_AFTER(Named, count, big, flag, price, when, child, rows, byId, raw)
};

TEST(Json, WritesWhatItReadWithBaseFieldsFirst) {
  // The big number is 2^53 + 1, the first whole number a double cannot hold, so it must not pass
  // through one. Map keys become quoted numbers, an absent child is null, and raw JSON comes back
  // as it was.
  const std::string text =
      R"({"name":"ñ \"[\n","count":-3,"big":9007199254740993,"flag":true,"price":4.99,)"
      R"("when":"2025-01-15T10:00:00Z","child":null,"rows":[[1,2],[]],)"
      R"("byId":{"-1":{"name":"a"},"250":{"name":"{"}},"raw":[{"x":[1,null]}]})";
  const auto sample = json::Read<Sample>(text);
  ASSERT_TRUE(sample);
  EXPECT_EQ(json::Write(*sample), text);
}

TEST(Json, ForgivesWhatLeavesNoDoubt) {
  // Numbers and numeric strings stand in for each other, 2.0 passes as a whole number, and a null
  // row becomes an empty one. An empty object still makes a child, and the unknown "x" is ignored.
  const auto sample = json::Read<Sample>(
      R"({"name":12,"count":null,"big":"34","price":"0.5","rows":[null,[2.0]],"child":{},"x":1})");
  ASSERT_TRUE(sample);
  EXPECT_EQ(sample->name, "12");
  EXPECT_EQ(sample->count, 7);
  EXPECT_EQ(sample->big, 34);
  EXPECT_EQ(sample->price, 0.5);
  EXPECT_EQ(sample->rows, (std::vector<std::vector<int>>{{}, {2}}));
  EXPECT_TRUE(sample->child);
}

TEST(Json, GivesNoRecordForAnythingElse) {
  // Reading this by plain recursion could exhaust the stack, so depth has to be refused, even
  // within a raw field.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // One bad field rejects the whole record. Some numbers lie just out of range: 2147483648 is one
  // more than an int holds, and 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit
  // field.
  for (const std::string& text : std::vector<std::string>{"",
                                                          "null",
                                                          "[]",
                                                          "3",
                                                          "<html>",
                                                          R"({"count":1)",
                                                          R"({"count":2147483648})",
                                                          R"({"count":1.5})",
                                                          R"({"count":"1x"})",
                                                          R"({"count":[]})",
                                                          R"({"big":1e300})",
                                                          R"({"big":18446744073709551615})",
                                                          R"({"price":1e999})",
                                                          R"({"price":"nan"})",
                                                          R"({"flag":"yes"})",
                                                          R"({"name":{}})",
                                                          R"({"when":"soon"})",
                                                          R"({"child":4})",
                                                          R"({"rows":[1]})",
                                                          R"({"byId":{"one":{}}})",
                                                          "{\"name\":\"\xff\"}",
                                                          R"({"raw":)" + deep + "}"}) {
    EXPECT_FALSE(json::Read<Sample>(text)) << text.substr(0, 40);
  }
}

TEST(Json, WritesBrokenTextAsValidJson) {
  // The byte FF cannot occur in UTF-8. Reading refuses it, as tested above, but writing puts the
  // replacement character in its place.
  EXPECT_EQ(json::Write(Named{"a\xff"}), "{\"name\":\"a\uFFFD\"}");
}

}  // namespace
}  // namespace zerrow
