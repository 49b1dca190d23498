/*
 * Names the calling thread through pthreads and ignores a refusal.
 */
#include <pthread.h>

#include "base/thread_name.h"

namespace skarveld {

void name_this_thread(const char* name)
{
    pthread_setname_np(pthread_self(), name);
}

}  // namespace skarveld
