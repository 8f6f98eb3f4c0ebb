// What the app's surroundings add to SDL. A desktop session adds little; a web page more:
// full screen only from a tap, a loop the browser drives, the browser's own clock, links in a
// new tab, and a closed screen once the app has ended. One of desktop/ and web/ implements
// it (the stores, which need the services, in host_store.h).
#pragma once

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "loop/next_step.h"
#include "sdl/window_mode.h"

namespace sdl::host {

// When the main loop wants its next step at the latest, if no event comes first.
using NextStep = loop::NextStep;

// The main loop, one step at a time: the host decides when each step runs.
class Loop {
 public:
  virtual ~Loop() = default;
  // Handles every event that came, runs what fell due and draws a frame if one may go out.
  virtual NextStep step() = 0;
  // A step at the start of a refresh of the display (a page's animation frame), whose frame
  // may go out at once. A host that cannot tell when the display refreshes never calls it.
  virtual NextStep refreshStep() = 0;
  // Sleeps until an event comes or next falls due; only where the host may block.
  virtual void wait(const NextStep& next) = 0;
  virtual bool ended() const = 0;
};

// The app's start, one step at a time: the host decides when each runs.
class Start {
 public:
  virtual ~Start() = default;
  // Runs the start's next step; false once none follows (the start is over, done or failed).
  virtual bool step() = 0;
  // Once no step follows: runs the loop the start made (runLoop), or, where it could not
  // start (why is written), ends (ended()). Whether the app ran.
  virtual bool finish() = 0;
};

// Runs the start's steps, then finishes it. The desktop runs them one after another and
// returns once the app is over, with whether it ran; a page runs each step in a task of its
// own, so that the browser handles input, draws and fetches between two, and returns at once.
bool runStart(std::unique_ptr<Start> start);

// Hints of this host, set before SDL starts.
void setHints();

// The window mode the app runs in, given the one the command line asked for: a page is a
// page whatever was asked.
WindowMode windowMode(WindowMode asked);

// The window opens a few steps from now. A page makes its canvas's drawing context here, in
// a task of its own, and readies it in the tasks between: made as the page loads, the new
// context waited on the browser's GPU side, still busy with the page's own start.
void prepareWindow();

// The window and its renderer exist. A page reads the canvas's touches itself from here on.
void windowOpened(SDL_Window* window);

// Whether the renderer should wait for the display's refresh in its present. A page is
// composited at the browser's own refresh: there the main loop paces frames with its own timer.
bool wantsVsync();

// Whether the window of a GPU renderer keeps what was drawn into it from one frame to the
// next: a page's WebGL canvas made to preserve its drawing buffer does; a desktop's swap
// leaves the next frame's buffer undefined. Asked once the renderer exists.
bool keepsDrawnFrame();

// Whether the store's folder comes from the XDG variables, read by the app itself: SDL takes
// an empty or relative value as it is. Elsewhere (phones, the browser) SDL's folder is the
// platform's own.
bool readsXdgFolders();

// The window has been opened or resized, before the frame for its size is drawn. SDL's
// software renderer on a page draws a frame of the window's size in CSS pixels, into the
// corner of a canvas of device pixels: a page makes the two the same.
void windowSized(SDL_Window* window, bool softwareRenderer);

// Once the first frame is out. On the desktop the window goes full screen now; a page may
// only ask from a tap, which its own script does.
void enterFullScreen(SDL_Window* window);

// Runs the loop's steps until it ends, then destroys it (which closes SDL) and calls ended().
// The desktop waits between the steps here and returns at the end; a page returns at once and
// the browser runs each step from its own scheduling: an event, a timer, a frame, the page
// shown again. A step that throws ends the loop, on the desktop by passing the exception on.
void runLoop(std::unique_ptr<Loop> loop);

// A frame has just been presented.
void framePresented();

// The wall clock, in whole milliseconds since the Unix epoch: the system's on a desktop, the
// browser's millisecond clock on a page (its C library counts seconds in 32 bits).
double wallClockMs();

// Whether the browser lets sound start only from a tap: then the audio device, whose making
// costs the start-up dearly and could not play anyway, is opened at the first tap.
bool soundWaitsForTap();
// The audio device is about to open. A page makes the browser's sound for it here, which SDL
// then takes as it is: made by SDL, it would come with listeners on the canvas that hold a
// touch's start up until the app has seen it.
void openingSound();

// A sound that can be heard has just started and plays for ms. A page lets the browser's
// sound rest between sounds; a desktop's sound server needs no telling.
void soundPlaying(double ms);

// Where the debug log's lines go: standard error on a desktop, as ever; standard output on a
// page, whose console then shows them as information and only failures (standard error) as
// errors.
std::FILE* debugLogStream();

// Opens a link outside the app.
void openLink(const char* url);

// Keeps the screen on while the app shows.
void keepAwake();

// The loop has ended and SDL is closed, or the app could not start.
void ended();

}  // namespace sdl::host
