/*
 * Turns numbers and outline text into paths. Text goes through PathText, a cursor that hands out
 * one command letter or number at a time. parsePath asks for a letter, then for as many points as
 * that letter takes, so the cursor stands at the next letter when the loop comes round. Malformed
 * text ends in require or fatal and gives no partial path.
 */
#include "core/art/art_paths.h"

#include <charconv>
#include <cmath>

#include "core/support/fatal.h"

namespace brisvale::FaunaArt {
namespace {

// Holds a view and no copy, so the text must outlive the reader.
class PathText {
 public:
  explicit PathText(std::string_view text) : text_(text) {}

  // The next command letter, or 0 at the end.
  char command() {
    skipSeparators();
    // The end counts as normal only here, where a letter is due. Text that stops inside a command,
    // such as "L 4", fails in number() instead.
    if (at_ == text_.size()) return 0;
    const char c = text_[at_++];
    require(c >= 'A' && c <= 'Z', "path text: expected a command");
    return c;
  }

  double number() {
    skipSeparators();
    double value = 0;
    const char* begin = text_.data() + at_;
    const char* end = text_.data() + text_.size();
    // from_chars does not take a leading '+'; the outlines never use one.
    const auto [next, error] = std::from_chars(begin, end, value);
    // from_chars also accepts "inf" and "nan", hence the finite check. At the end of the text the
    // range is empty, which is an error too.
    require(error == std::errc() && std::isfinite(value), "path text: expected a number");
    at_ += static_cast<size_t>(next - begin);
    return value;
  }

  CGPoint point() {
    const double x = number();
    return {x, number()};
  }

 private:
  void skipSeparators() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == ',')) ++at_;
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

CGMutablePath boxEllipse(double x, double y, double width, double height) {
  return CGMutablePath::ellipse({x, y, width, height});
}

CGMutablePath centreEllipse(double cx, double cy, double rx, double ry) {
  return CGMutablePath::ellipse({cx - rx, cy - ry, 2 * rx, 2 * ry});
}

void addStar(CGMutablePath& path, double x, double y, double r) {
  // With r = 10 the curves are pulled to 2.4 from the centre lines and the side tips lie at 8.8.
  const double c = 0.24 * r;
  const double w = 0.88 * r;
  path.move({x, y + r});
  path.addQuadCurve({x + c, y + c}, {x + w, y});
  path.addQuadCurve({x + c, y - c}, {x, y - r});
  path.addQuadCurve({x - c, y - c}, {x - w, y});
  path.addQuadCurve({x - c, y + c}, {x, y + r});
  path.closeSubpath();
}

CGMutablePath star(double x, double y, double r) {
  CGMutablePath path;
  addStar(path, x, y, r);
  return path;
}

CGMutablePath parsePath(std::string_view text) {
  CGMutablePath path;
  PathText reader(text);
  for (char c = reader.command(); c != 0; c = reader.command()) {
    switch (c) {
      case 'M':
        path.move(reader.point());
        break;
      case 'L':
        path.addLine(reader.point());
        break;
      case 'Q': {
        // Read into a local first: C++ leaves the order of evaluating arguments open, so two
        // point() calls in one argument list could swap control and end point.
        const CGPoint control = reader.point();
        path.addQuadCurve(control, reader.point());
        break;
      }
      case 'C': {
        const CGPoint first = reader.point();
        const CGPoint second = reader.point();
        path.addCurve(first, second, reader.point());
        break;
      }
      case 'Z':
        path.closeSubpath();
        break;
      default:
        fatal("path text: unknown command");
    }
  }
  return path;
}

}  // namespace brisvale::FaunaArt
