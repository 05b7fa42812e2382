/*
 * Checks that whatever can be parsed survives being written and read again. The first input line
 * picks a reader from a table, and the rest is its text. Text that does not parse is no failure:
 * the reader just returns. A record, date or time span that does parse must make the round trip,
 * or Require throws.
 */
#include "core/play_result.h"
#include "core/purchase_records.h"
#include "core/settings.h"
#include "platform/services/dates.h"
#include "platform/services/json.h"
#include "shop/store_receipts.h"
#include "tools/fuzz/targets.h"

namespace zerrow::fuzz {
namespace {

using std::chrono::seconds;

template <class T>
void ReadRecord(std::string_view text) {
  const std::optional<T> record = json::Read<T>(text);
  if (!record) return;
  const std::string written = json::Write(*record);
  // Compares the two written texts and not the input, which may differ in spacing or hold fields
  // the record lacks. It also spares the types an equality operator.
  Require(json::Write(json::Read<T>(written)) == written, "a written record reads back the same");
}

void ReadPlayResult(std::string_view text) {
  ReadRecord<SlotPlayResult>(text);
  const auto result = json::Read<SlotPlayResult>(text);
  if (!result || !result->minigame) return;
  // The turns are JSON within a string of the JSON, so they need a parse of their own. All three
  // shapes are tried, and those that do not fit are passed over.
  const std::string& turns = result->minigame->play.turns.text;
  ReadRecord<std::vector<Suspect>>(turns);
  ReadRecord<std::vector<TiroteoTurn>>(turns);
  ReadRecord<std::vector<std::vector<GaleriaDeTiroTurns>>>(turns);
}

void ReadDate(std::string_view text) {
  const std::optional<DateTime> time = ParseDateTime(text);
  if (!time) return;
  for (const auto format : {FormatIsoDateTime, FormatHttpDate}) {
    // Fractions of a second are lost in writing. They are floored, which matters before the epoch:
    // -1.5 seconds becomes -2, where a cast would give -1.
    Require(ParseDateTime(format(*time)) == floor<seconds>(*time), "a written date reads back");
  }
}

void ReadTimeSpan(std::string_view text) {
  const std::optional<TimeSpan> span = ParseTimeSpan(text);
  if (!span) return;
  // Here the fraction is cut towards zero, so -1.5 seconds must read back as -1.
  Require(ParseTimeSpan(FormatTimeSpan(*span)) == duration_cast<seconds>(*span),
          "a written time span reads back");
}

constexpr std::pair<std::string_view, void (*)(std::string_view)> kReaders[] = {
    {"settings", ReadRecord<Settings>},
    {"status", ReadRecord<Status>},
    {"play", ReadPlayResult},
    {"error", ReadRecord<ErrorHandler>},
    {"mission", ReadRecord<Mission>},
    {"bag", ReadRecord<Recurring>},
    {"token", ReadRecord<PurchaseToken>},
    {"coins", ReadRecord<ProductCoins>},
    {"receipt", ReadRecord<Receipt>},
    {"payload", ReadRecord<GooglePlayPayload>},
    {"order", ReadRecord<GooglePlayPayloadJson>},
    {"date", ReadDate},
    {"span", ReadTimeSpan},
};

}  // namespace

void Replies(std::string_view input) {
  const std::string_view reader = TakeUntil('\n', input);
  // Drops a single final newline, such as an editor leaves in a case file, so that it is not part
  // of the text.
  if (input.ends_with('\n')) input.remove_suffix(1);
  for (const auto& [name, read] : kReaders) {
    // A name that is not in the table runs nothing, and the input passes.
    if (name == reader) read(input);
  }
}

}  // namespace zerrow::fuzz
