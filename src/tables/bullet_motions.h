// How an enemy bullet moves: the low byte of its flags. The behaviour
// scripts name these too, so they live below both.
#pragma once

// Low byte of a bullet's flags; any other value flies straight.
enum BulletMotion : int {
    MOTION_STRAIGHT = 0,
    MOTION_HALVING = 1,
    MOTION_WEAVE_CW = 2,
    MOTION_WEAVE_CCW = 3,
    MOTION_ZIGZAG = 4,
    MOTION_BRAKE = 5,
    MOTION_CURL_CW = 6,
    MOTION_CURL_CCW = 7,
    MOTION_DRIFT_RIGHT = 8,
    MOTION_BOUNCE = 9,
    MOTION_DRIFT_LEFT = 10,
    MOTION_SPIRAL_CW = 11,
    MOTION_SPIRAL_CCW = 12,
    MOTION_STOP_AND_GO = 13,
};
