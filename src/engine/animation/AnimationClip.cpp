/*
 * Turns a clip's JSON into tracks and time-sorted events, and samples those tracks into joint
 * poses. The constructor reads length and loop first because each curve is checked against the
 * length and shaped by both. A FieldContext travels down with every value, so a failure names the
 * exact place in the file. The parser relies on Fail not returning: the lines after a failed check
 * assume that the check held. At playback, TimeAt turns normalised time into seconds, which
 * Track::Sample then takes.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/KnownFields.h"

namespace engine {

namespace {

Interpolation ReadInterpolation(const Json& j, const FieldContext& at) {
  // A value that is not a string becomes an empty name and so ends in the same failure as an
  // unknown word.
  const std::string name = j.is_string() ? j.get<std::string>() : "";
  if (name == "smooth") return Interpolation::Smooth;
  if (name == "linear") return Interpolation::Linear;
  if (name == "step") return Interpolation::Step;
  at.Fail("expected \"smooth\", \"linear\" or \"step\"");
}

// Tells the two rotation forms apart by shape alone: an object or four elements is a quaternion,
// while three numbers are Euler angles.
bool IsQuaternion(const Json& value) {
  return value.is_object() || (value.is_array() && value.size() == 4);
}

// A curve is a list of [time, value] keys, or {"interpolation": ..., "keys": [...]}.
template <class T, class ReadValue>
AnimationCurve<T> ReadCurve(const Json& j, const FieldContext& at, float length, bool loop, ReadValue read) {
  Interpolation interpolation = Interpolation::Smooth;
  const Json* keys = &j;
  // Follows `keys`, so that errors point at the list itself in the short form and at its "keys"
  // member in the long one.
  FieldContext keysAt = at;
  if (j.is_object()) {
    CheckKnownFields(j, at, "a curve", {"interpolation", "keys"});
    if (j.contains("interpolation"))
      interpolation = ReadInterpolation(j["interpolation"], at.Child("interpolation"));
    if (!j.contains("keys")) at.Fail("a curve needs \"keys\"");
    keys = &j["keys"];
    keysAt = at.Child("keys");
  }
  if (!keys->is_array() || keys->empty()) keysAt.Fail("expected a list of [time, value] keys");
  std::vector<typename AnimationCurve<T>::Key> parsed;
  for (size_t i = 0; i < keys->size(); ++i) {
    const Json& key = (*keys)[i];
    const FieldContext keyAt = keysAt.Child(i);
    if (!key.is_array() || key.size() != 2) keyAt.Fail("expected [time, value]");
    float time = 0;
    ReadField(time, key[0], keyAt.Child(size_t{0}));
    // The small allowance accepts a last key that rounding has put just past the end, such as
    // 0.80005 in a clip of 0.8 seconds.
    if (time < 0 || time > length + 1e-4f) keyAt.Fail("the time lies outside the clip");
    // Strictly increasing times keep the span between neighbouring keys above 0; the curve divides
    // by those spans.
    if (!parsed.empty() && time <= parsed.back().time) keyAt.Fail("keys must be in increasing time");
    parsed.push_back({time, read(key[1], keyAt.Child(size_t{1}))});
  }
  return AnimationCurve<T>(std::move(parsed), interpolation, loop, length);
}

Vec3 ReadVec3(const Json& j, const FieldContext& at) {
  Vec3 v;
  ReadField(v, j, at);
  return v;
}

Quat ReadQuat(const Json& j, const FieldContext& at) {
  if (j.is_array()) {
    Vec4 v;
    ReadField(v, j, at);
    // Array elements come in the order x, y, z, w. Normalising lets a file hold rounded values:
    // [0, 0, 0, 2] becomes [0, 0, 0, 1].
    return glm::normalize(QuatXYZW(v.x, v.y, v.z, v.w));
  }
  Quat q;
  ReadField(q, j, at);
  return glm::normalize(q);
}

// Walks the members instead of looking them up, so that a misspelt one is reported under its own
// name. The time goes out through `time` because AnimationEvent is stored beside it, in
// AnimationClip::Event.
AnimationEvent ReadEvent(const Json& j, const FieldContext& at, float& time) {
  if (!j.is_object()) at.Fail("expected an event object");
  AnimationEvent event;
  bool hasTime = false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldContext here = at.Child(it.key());
    if (it.key() == "time") {
      ReadField(time, it.value(), here);
      hasTime = true;
    } else if (it.key() == "name") {
      ReadField(event.name, it.value(), here);
    } else if (it.key() == "text") {
      ReadField(event.text, it.value(), here);
    } else if (it.key() == "int") {
      ReadField(event.intValue, it.value(), here);
    } else if (it.key() == "float") {
      ReadField(event.floatValue, it.value(), here);
    } else {
      here.Fail("unknown field");
    }
  }
  if (!hasTime) at.Fail("an event needs a \"time\"");
  if (event.name.empty()) at.Fail("an event needs a \"name\"");
  return event;
}

}  // namespace

AnimationClip::AnimationClip(const Json& json, const FieldContext& at) {
  CheckKnownFields(json, at, "a clip", {"length", "loop", "tracks", "events"});
  if (!json.contains("length")) at.Fail("a clip needs a \"length\"");
  ReadField(length_, json["length"], at.Child("length"));
  // Written as a negation so that NaN would fail too. ForEventsCrossed divides by this length.
  if (!(length_ > 0)) at.Child("length").Fail("the length must be above 0");
  if (json.contains("loop")) ReadField(loop_, json["loop"], at.Child("loop"));

  if (json.contains("tracks")) {
    const Json& tracks = json["tracks"];
    const FieldContext tracksAt = at.Child("tracks");
    if (!tracks.is_object()) tracksAt.Fail("expected an object of tracks by joint");
    for (auto it = tracks.begin(); it != tracks.end(); ++it) {
      const FieldContext trackAt = tracksAt.Child(it.key());
      if (!it.value().is_object()) trackAt.Fail("expected position, rotation or scale curves");
      Track track;
      track.path = it.key();
      for (auto channel = it.value().begin(); channel != it.value().end(); ++channel) {
        const FieldContext channelAt = trackAt.Child(channel.key());
        const Json& curve = channel.value();
        if (channel.key() == "position") {
          track.position = ReadCurve<Vec3>(curve, channelAt, length_, loop_, ReadVec3);
        } else if (channel.key() == "scale") {
          track.scale = ReadCurve<Vec3>(curve, channelAt, length_, loop_, ReadVec3);
        } else if (channel.key() == "rotation") {
          // The first key decides which form the whole curve has. Malformed input counts as not
          // being a quaternion and goes to the Euler branch, where ReadCurve reports what is wrong
          // with it.
          const Json& keys = curve.is_object() && curve.contains("keys") ? curve["keys"] : curve;
          const bool quaternion = keys.is_array() && !keys.empty() && keys[0].is_array() &&
                                  keys[0].size() == 2 && IsQuaternion(keys[0][1]);
          if (quaternion)
            track.rotation =
                ReadCurve<Quat>(curve, channelAt, length_, loop_, [](const Json& v, const FieldContext& a) {
                  // Later keys must keep the first key's form, since one curve holds a single
                  // value type.
                  if (!IsQuaternion(v)) a.Fail("expected a quaternion like the first key");
                  return ReadQuat(v, a);
                });
          else
            track.euler =
                ReadCurve<Vec3>(curve, channelAt, length_, loop_, [](const Json& v, const FieldContext& a) {
                  if (IsQuaternion(v)) a.Fail("expected Euler angles like the first key");
                  return ReadVec3(v, a);
                });
        } else {
          channelAt.Fail("expected position, rotation or scale");
        }
      }
      tracks_.push_back(std::move(track));
    }
  }

  if (json.contains("events")) {
    const Json& events = json["events"];
    const FieldContext eventsAt = at.Child("events");
    if (!events.is_array()) eventsAt.Fail("expected a list of events");
    for (size_t i = 0; i < events.size(); ++i) {
      float time = 0;
      AnimationEvent event = ReadEvent(events[i], eventsAt.Child(i), time);
      // Unlike curve keys, events get no allowance past the end.
      if (time < 0 || time > length_) eventsAt.Child(i).Child("time").Fail("the time lies outside the clip");
      events_.push_back({time, std::move(event)});
    }
    // ForEventsCrossed walks this list in order and expects rising times. The stable sort keeps
    // events of equal time in file order, which is then the order they fire in when playing
    // forwards.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
  }
}

float AnimationClip::TimeAt(double normalizedTime, bool loop) const {
  double t = normalizedTime;
  if (loop)
    t -= std::floor(t);
  else
    t = std::clamp(t, 0.0, 1.0);
  return static_cast<float>(t) * length_;
}

// Channels without a curve keep what the pose already held. The constructor fills at most one of
// euler and rotation; were both set, the quaternion would win by coming later.
void AnimationClip::Track::Sample(float time, JointPose& pose) const {
  if (position) pose.position = position->Sample(time);
  if (euler) pose.rotation = Euler(euler->Sample(time));
  if (rotation) pose.rotation = rotation->Sample(time);
  if (scale) pose.scale = scale->Sample(time);
}

}  // namespace engine
