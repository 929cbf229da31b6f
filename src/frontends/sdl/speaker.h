// The PC speaker as a square wave on the default audio device. Without a device (a virtual
// display, CI) it stays silent without a word. The device is opened at the first tone and
// closed again after a few silent seconds, so an idle program keeps no audio thread awake.
#pragma once

namespace frontends::sdl::speaker {

void Stop();              // main thread, before SDL_Quit
void SetTone(int freqHz); // any thread; 0 is silence
// Main thread: closes a device that has been silent long enough. Returns the milliseconds
// until it should be called again, or -1 when it has nothing to wait for.
int CloseWhenIdle();

} // namespace frontends::sdl::speaker
