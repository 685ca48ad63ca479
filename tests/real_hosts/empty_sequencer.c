// Preloaded into Qtractor, which will not open a session without an ALSA sequencer, and a test
// machine has no sound card. It answers for a sequencer with no other clients, whose input
// never brings an event: the notes come from the session's own clip.
#define _GNU_SOURCE
#undef _FORTIFY_SOURCE
#include <errno.h>
#include <stdbool.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <sound/asequencer.h>

static const char SEQUENCER[] = "/dev/snd/seq";
enum { OUR_CLIENT = 128 }; // the first number that the kernel hands to a user client

// The sequencer's descriptor is in truth the read end of a pipe whose write end stays open, so
// that a poll on it waits and a read finds nothing.
static int open_sequencer(void)
{
    int ends[2];
    return pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0 ? ends[0] : -1;
}

// A sequencer's request on one of those pipes, for a real one never gets there.
static bool is_for_sequencer(int descriptor, unsigned long request)
{
    struct stat status;
    return _IOC_TYPE(request) == 'S' && fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode);
}

int open(const char* path, int flags, ...)
{
    if (strcmp(path, SEQUENCER) == 0)
        return open_sequencer();

    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    return (int)syscall(SYS_openat, AT_FDCWD, path, flags, mode);
}

// The C library's checked open, which the sound library calls when it is built fortified.
int __open_2(const char* path, int flags)
{
    return open(path, flags);
}

static int answer_sequencer(unsigned long request, void* data)
{
    static unsigned char next_port;

    switch (request) {
    case SNDRV_SEQ_IOCTL_PVERSION:
        *(int*)data = SNDRV_SEQ_VERSION;
        return 0;
    case SNDRV_SEQ_IOCTL_CLIENT_ID:
        *(int*)data = OUR_CLIENT;
        return 0;
    case SNDRV_SEQ_IOCTL_CREATE_PORT:
        ((struct snd_seq_port_info*)data)->addr.port = next_port++;
        return 0;
    case SNDRV_SEQ_IOCTL_QUERY_NEXT_CLIENT:
    case SNDRV_SEQ_IOCTL_QUERY_NEXT_PORT:
    case SNDRV_SEQ_IOCTL_QUERY_SUBS:
        errno = ENOENT; // the end of each list comes at once
        return -1;
    default:
        return 0; // settings and subscriptions, which a silent sequencer may accept
    }
}

int ioctl(int descriptor, unsigned long request, ...)
{
    va_list rest;
    va_start(rest, request);
    void* data = va_arg(rest, void*);
    va_end(rest);

    if (is_for_sequencer(descriptor, request))
        return answer_sequencer(request, data);
    return (int)syscall(SYS_ioctl, descriptor, request, data);
}
