#pragma once
// The runtime's timing contract. Every behaviour of the game relies on it; World::runFrame is its
// one implementation and tests/core/FrameContractTest.cpp checks it directly.
//
// One frame, given the real time since the last frame (real_dt):
//   0. Time:      scaled_dt = min(real_dt, maximumDeltaTime (1/3 s)) * timeScale, with the
//                 time scale as it is now (Time::frameTimeScale(); a change takes effect in the
//                 next frame).
//                 The scaled clock advances by scaled_dt, the real clock by real_dt, frameCount
//                 by 1.
//   1. Physics:   the accumulator gains scaled_dt; while it holds a fixed step (default 0.02 s):
//                   a. fixedUpdate() of every started, active and enabled behaviour (creation
//                   order), b. systems' onFixedStep (the physics step; its contact handlers run
//                   inside it),
//                 then the accumulator loses one step. During this loop Time::deltaTime() is the
//                 fixed step. Time scale 0 gives no physics steps. At most maxFixedStepsPerFrame.
//   2. Input:     the frame's input state is built from the events queued since the last frame
//                 (held, pressed this frame, released this frame, pointer events, axes).
//   3. Start:     start() of every active and enabled behaviour that has not started and whose
//                 object existed before this frame began. An object created during a frame starts
//                 in the next frame. start() runs exactly once.
//   4. Update:    update() of every started, active and enabled behaviour, then systems' onUpdate
//                 (tweens, UI).
//   5. Routines:  timed routines waiting for the next frame, a scaled wait, a real wait or a
//                 condition resume (in start order). Every wait lasts at least until the next
//                 frame.
//   6. Late:      lateUpdate() of every started, active and enabled behaviour, then systems'
//                 onLateUpdate (animation, particles, audio clocks).
//   7. Draw:      systems' onDraw.
//   8. End:       routines waiting for the end of the frame resume; then systems' onEndOfFrame.
//   9. Destroy:   objects destroyed during the frame are removed (onDisable, onDestroy, routines
//                 stopped, memory freed); pending scene loads complete.
//
// Actions queued with World::atNextFrame(point) run at the start of the input (after the input
// state is built, before the UI's handlers), update, routines, late or end step that the next
// frame reaches, before the behaviours and routines of that step.
//
// Lifecycle of a component: awake() once, when its object is first active in the hierarchy
// (at creation for an active object); onEnable()/onDisable() on every change of
// "object active in hierarchy AND component enabled"; onDestroy() once, if it was awoken.
// While a scene is being built (World::beginBuild/endBuild) these calls wait until the build ends,
// so that the scene's wiring is complete before the first awake.
//
// Routines: C++20 coroutines owned by a behaviour. Starting one runs it at once up to its first
// wait. A routine ends when its body returns, when its behaviour's object is deactivated or
// destroyed, or when its behaviour stops it. Disabling the behaviour alone does not stop it.
//
// Destruction: World::destroy(object) is deferred to step 9; until then the object is alive and
// keeps running. World::destroy(component) disables the component at once (so a joint lets go
// immediately) and frees it at step 9. A scene load asked for inside a frame (World::loadScene
// from a handler) also waits for step 9; World::loadSceneAsync completes at step 9 of the second
// frame after the request: asked for inside frame N, or between frames N and N+1, the new scene
// is in place at the end of frame N+2 (frame N+1 still runs the old scene).
namespace engine {
inline constexpr float kDefaultFixedStep = 0.02f;
inline constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;
inline constexpr int kMaxFixedStepsPerFrame = 64;
}  // namespace engine
