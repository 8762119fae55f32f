#pragma once

// The clip events the figures' receivers act on; a clip event of another name does nothing.
struct AnimationEventNames {
  // Lands a skill segment: "k_i", segment i of ability k (0 the normal attack).
  static constexpr const char* Fire = "Fire";
  // Starts a dash: "distance_duration".
  static constexpr const char* Rush = "Rush";
  // The player's pose covers the whole body (int 1) or not (0).
  static constexpr const char* Cover = "Cover";
  // The hat is on the head: the put-on animation may go on.
  static constexpr const char* Hat = "Hat";
  // A hat stand's figure let go of its hat.
  static constexpr const char* EmptyOnHatParent = "EmptyOnHatParent";
  static constexpr const char* kAll[] = {Fire, Rush, Cover, Hat, EmptyOnHatParent};
  // Marks in the walking clips where a foot lands ("int" 1 or 2), kept for reading a clip: the
  // footstep sound goes by the foot's height, so a clip that differs still sounds right.
  static constexpr const char* Footstep = "Footstep";
};
