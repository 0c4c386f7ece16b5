#pragma once

namespace platform::desktop {

/// Has pictures and other large blocks taken from the system and handed back whole, so that memory
/// goes down again after a panel or a story has been closed. Call it before any thread starts.
///
/// Left to itself, the heap takes large blocks in once a few have been freed, and their memory
/// stays with the process. Fresh memory costs a fault for each 4 KB when it is first written,
/// which for a picture as large as the screen is a fraction of a millisecond.
void prepareHeap();

}  // namespace platform::desktop
