/*
 * Replays logged draw calls against a running transform and line width, so that path points end up
 * in the frame outside all the transforms. The constructor walks the log once. Points and
 * operation codes gather in a pending shape until a paint or clip call copies it out together with
 * the state then in force. Calls that are not draw operations change nothing but still get a
 * matrix entry.
 */
#include "core/testing/matrix_tracker.h"

#include <cmath>

namespace brisvale {
namespace {

struct State {
  TrackedMatrix matrix;
  double lineWidth = 1;
};

void translate(TrackedMatrix& m, double x, double y) {
  m.e += m.a * x + m.c * y;
  m.f += m.b * x + m.d * y;
}

// Multiplies the rotation in on the right, so it acts on a point before the transforms already
// there. The copy is needed because a and b are overwritten before c and d are computed from them.
void rotate(TrackedMatrix& m, double angle) {
  const double cs = std::cos(angle);
  const double sn = std::sin(angle);
  const TrackedMatrix o = m;
  m.a = o.a * cs + o.c * sn;
  m.b = o.b * cs + o.d * sn;
  m.c = o.c * cs - o.a * sn;
  m.d = o.d * cs - o.b * sn;
}

void scale(TrackedMatrix& m, double x, double y) {
  m.a *= x;
  m.b *= x;
  m.c *= y;
  m.d *= y;
}

// Rounds, then saturates: 0.5 gives 127.5 and so 128, while 1.2 gives 306 and so 255.
uint32_t byte(double component) {
  const double v = std::round(component * 255);
  return v < 0 ? 0u : v > 255 ? 255u : static_cast<uint32_t>(v);
}

}  // namespace

double TrackedMatrix::angle() const { return std::atan2(b, a); }
double TrackedMatrix::scaleX() const { return std::hypot(a, b); }
double TrackedMatrix::scaleY() const { return std::hypot(c, d); }

uint32_t hexColour(double red, double green, double blue) {
  return byte(red) << 16 | byte(green) << 8 | byte(blue);
}

MatrixTracker::MatrixTracker(const std::vector<RecordingHost::Call>& calls) {
  std::vector<State> stack;
  State state;
  Shape pending;
  for (size_t i = 0; i < calls.size(); ++i) {
    // Stored before the call is applied and for every call, which keeps matrices_ on the same
    // indices as the log.
    matrices_.push_back(state.matrix);
    const RecordingHost::Call& call = calls[i];
    if (call.name != "drawOp") continue;
    const std::vector<double>& v = call.args;
    const auto add = [&](double x, double y) {
      const CGPoint p = state.matrix.map({x, y});
      points_.push_back(p);
      pending.points.push_back(p);
    };
    switch (call.code) {
      case 0:
        stack.push_back(state);
        break;
      case 1:
        if (stack.empty()) {
          balanced_ = false;
        } else {
          state = stack.back();
          stack.pop_back();
        }
        break;
      case 2:
        translate(state.matrix, v[0], v[1]);
        break;
      case 3:
        rotate(state.matrix, v[0]);
        break;
      case 4:
        scale(state.matrix, v[0], v[1]);
        break;
      case 6:
        state.lineWidth = v[0];
        break;
      case 10:
        pending = {};
        break;
      case 11:
      case 12:
        add(v[0], v[1]);
        break;
      case 13:
        add(v[0], v[1]);
        add(v[2], v[3]);
        break;
      case 14:
        add(v[0], v[1]);
        add(v[2], v[3]);
        add(v[4], v[5]);
        break;
      case 16:
      case 17:
      case 18:
        add(v[0], v[1]);
        add(v[0] + v[2], v[1]);
        add(v[0], v[1] + v[3]);
        add(v[0] + v[2], v[1] + v[3]);
        break;
      default:
        break;
    }
    // Code 15 adds no point but is still listed here.
    if (call.code >= 11 && call.code <= 18) pending.ops.push_back(call.code);
    if (call.code >= 19 && call.code <= 22) {
      pending.call = i;
      pending.code = call.code;
      pending.colour = call.code == 22 ? 0 : hexColour(v[0], v[1], v[2]);
      pending.lineWidth = state.lineWidth;
      pending.matrix = state.matrix;
      shapes_.push_back(pending);
      // A fill that keeps the path leaves it for the next paint.
      if (call.code != 21) pending = {};
    }
  }
  depth_ = stack.size();
}

}  // namespace brisvale
