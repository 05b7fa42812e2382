#include "platform/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace zerrow {
namespace {

constexpr float kSmallestShare = 0.25f;  // of the size asked for, when a paragraph shrinks
constexpr float kShrinkStep = 0.95f;

// A byte that starts no well-formed letter becomes a question mark.
std::u32string Decode(std::string_view text) {
  std::u32string letters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7f >> length);
    int missing = length == 0 ? 0 : length - 1;
    for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
      code = code << 6 | (text[i++] & 0x3f);
    }
    if (missing > 0 || length == 1 || length > 4 || code > 0x10ffff) code = U'?';
    if (code >= U' ' || code == U'\n') letters += code;
  }
  return letters;
}

// Lengths here are shares of the font size.
class Typesetter {
 public:
  struct Line {
    std::u32string_view letters;
    float width;
  };

  Typesetter(const TextBox& box, FontMetrics& metrics)
      : _box(box), _metrics(metrics), _text(Decode(box.text)) {}

  std::vector<Line> Break(float width) const {
    std::vector<Line> lines;
    ForEachLine(width, [&](std::u32string_view line) { lines.push_back({line, Width(line)}); });
    return lines;
  }

  // The same as the size of `Break(width)`, for half the measuring.
  size_t LineCount(float width) const {
    size_t count = 0;
    ForEachLine(width, [&](std::u32string_view) { ++count; });
    return count;
  }

  float Height(size_t lineCount) const { return 1 + _box.lineSpacing * (lineCount - 1); }

  float LongestWord() const {
    float longest = 0;
    for (std::u32string_view rest = _text; !rest.empty();) {
      const std::u32string_view word = rest.substr(0, rest.find_first_of(U" \n"));
      longest = std::max(longest, Width(word));
      rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    }
    return longest;
  }

  float Step(std::u32string_view line, size_t i) const {
    const float kerning =
        i + 1 < line.size() ? _metrics.Kerning(_box.font, line[i], line[i + 1]) : 0;
    return _metrics.Advance(_box.font, line[i]) + kerning;
  }

  float Width(std::u32string_view line) const {
    float width = 0;
    for (size_t i = 0; i < line.size(); ++i) width += Step(line, i);
    return width;
  }

  // The line, with as many letters off its end as an ellipsis needs to fit in `width`.
  std::u32string WithEllipsis(std::u32string_view line, float width) const {
    std::u32string cut(line);
    for (;;) {
      while (!cut.empty() && cut.back() == U' ') cut.pop_back();
      cut += U'…';
      if (cut.size() == 1 || Width(cut) <= width) return cut;
      cut.resize(cut.size() - 2);
    }
  }

 private:
  template <class Visit>
  void ForEachLine(float width, const Visit& visit) const {
    for (std::u32string_view rest = _text;;) {
      const size_t length = LineLength(rest, width);
      visit(rest.substr(0, length));
      if (length == rest.size()) return;
      rest.remove_prefix(length + (rest[length] == U' ' || rest[length] == U'\n'));
    }
  }

  // Up to the last space that fits; a word longer than the line is cut.
  size_t LineLength(std::u32string_view text, float width) const {
    size_t lastSpace = 0;
    float used = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == U'\n') return i;
      if (text[i] == U' ') lastSpace = i;
      used += Step(text, i);
      if (used > width && i > 0) return lastSpace > 0 ? lastSpace : i;
    }
    return text.size();
  }

  const TextBox& _box;
  FontMetrics& _metrics;
  std::u32string _text;
};

// `from` after `steps` shrink steps, exactly as a loop of them would leave it.
float Shrunk(float from, int steps) {
  for (int i = 0; i < steps; ++i) from *= kShrinkStep;
  return from;
}

// The first step from `first` on at which `holds`, or else `last`, given that once it holds it
// holds for every later step. A halving search, so that it costs a few layouts of the text rather
// than one for every step.
template <class Holds>
int FirstStep(int first, int last, const Holds& holds) {
  while (first < last) {
    const int middle = first + (last - first) / 2;
    if (holds(middle)) {
      last = middle;
    } else {
      first = middle + 1;
    }
  }
  return first;
}

float FittingSize(const TextBox& box, const Typesetter& typesetter) {
  const Vec2 room = box.rect.size();
  float size = box.fontSize;
  if (!box.shrinkToFit || box.rect.IsEmpty()) return size;

  if (box.wrap) {
    int smallest = 0;
    for (; size > box.fontSize * kSmallestShare; size *= kShrinkStep) ++smallest;
    const auto fits = [&](int step) {
      const float tried = Shrunk(box.fontSize, step);
      return typesetter.Height(typesetter.LineCount(room.x / tried)) * tried <= room.y;
    };
    return Shrunk(box.fontSize, FirstStep(0, smallest, fits));
  }
  const auto lines = typesetter.Break(std::numeric_limits<float>::infinity());
  for (const Typesetter::Line& line : lines) {
    // In steps, so that a rolling number keeps to a few sizes.
    while (line.width * size > room.x) size *= kShrinkStep;
  }
  return lines.size() > 1 ? std::min(size, room.y / typesetter.Height(lines.size())) : size;
}

// The least width at which a paragraph takes no more lines than the `lineCount` it takes at
// `width`, so that its lines come out even and no word is left alone on the last.
float BalancedWidth(const Typesetter& typesetter, float width, size_t lineCount) {
  if (lineCount <= 1) return width;
  const float narrowest = std::max(width / 2, typesetter.LongestWord());
  int tooNarrow = 1;
  while (Shrunk(width, tooNarrow) > narrowest) ++tooNarrow;
  const auto takesMoreLines = [&](int step) {
    return typesetter.LineCount(Shrunk(width, step)) != lineCount;
  };
  return Shrunk(width, FirstStep(1, tooNarrow, takesMoreLines) - 1);
}

float LineStart(const TextBox& box, float width) {
  using enum TextAlignment;
  if (box.alignment == Left || box.alignment == TopLeft) return box.rect.min.x;
  return box.alignment == Right ? box.rect.max.x - width : box.rect.centre().x - width / 2;
}

}  // namespace

TextLayout LayOutText(const TextBox& box, FontMetrics& metrics) {
  const Typesetter typesetter(box, metrics);
  const float size = FittingSize(box, typesetter);
  const bool wraps = box.wrap && !box.rect.IsEmpty();
  const float width = wraps ? box.rect.size().x / size : std::numeric_limits<float>::infinity();
  auto lines = typesetter.Break(width);
  std::u32string cutLine;
  if (wraps) {
    // What does not fit even at the smallest size ends in an ellipsis, so none of it runs out of
    // the box.
    size_t shown = lines.size();
    while (shown > 1 && typesetter.Height(shown) * size > box.rect.size().y) --shown;
    if (shown < lines.size()) {
      lines.resize(shown);
      cutLine = typesetter.WithEllipsis(lines.back().letters, width);
      lines.back() = {cutLine, typesetter.Width(cutLine)};
    } else if (box.alignment == TextAlignment::Center) {
      const float balanced = BalancedWidth(typesetter, width, lines.size());
      if (balanced < width) lines = typesetter.Break(balanced);
    }
  }

  // Capitals are centred in their line, whatever room the font keeps for accents and tails.
  const bool fromTop =
      box.alignment == TextAlignment::Top || box.alignment == TextAlignment::TopLeft;
  const float top =
      fromTop ? box.rect.max.y : box.rect.centre().y + typesetter.Height(lines.size()) * size / 2;
  float baseline = top - (1 + metrics.CapHeight(box.font)) * size / 2;

  TextLayout layout{size, {}};
  for (const Typesetter::Line& line : lines) {
    float pen = LineStart(box, line.width * size);
    for (size_t i = 0; i < line.letters.size(); ++i) {
      if (line.letters[i] != U' ') layout.letters.push_back({line.letters[i], {pen, baseline}});
      pen += typesetter.Step(line.letters, i) * size;
    }
    baseline -= box.lineSpacing * size;
  }
  return layout;
}

}  // namespace zerrow
