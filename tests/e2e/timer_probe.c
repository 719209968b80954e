/*
 * timer_probe: when a program's window redraws a band of its rows and when
 * the program ends, seen from outside on an X server with no window manager.
 *
 *   timer_probe [-inner] TOP HEIGHT PROGRAM [ARG...]
 *
 * Starts PROGRAM, waits for its first top-level window to be mapped, and
 * watches what it draws there through the DAMAGE extension. With -inner, the
 * top-level window is a desktop (Wine's) and the program's window is the
 * first of a size of its own mapped inside it; rows are the desktop's.
 * Prints, in milliseconds from the exec:
 *   map T          the window is mapped
 *   draw T         it redrew rows TOP to TOP+HEIGHT (redraws within 100 ms
 *                  of each other are one)
 *   end T STATUS   the program ended, with its wait status
 * A program still running after 120 s is killed.
 */
#define _GNU_SOURCE
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

static struct timespec started;

static double since_start(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - started.tv_sec) * 1e3 + (now.tv_nsec - started.tv_nsec) / 1e6;
}

int main(int argc, char **argv)
{
    const int inner = argc > 1 && strcmp(argv[1], "-inner") == 0;
    argv += inner;
    argc -= inner;
    if (argc < 4) {
        fprintf(stderr, "usage: timer_probe [-inner] TOP HEIGHT PROGRAM [ARG...]\n");
        return 2;
    }
    const int top = atoi(argv[1]), bottom = top + atoi(argv[2]);
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "timer_probe: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        fprintf(stderr, "timer_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(c);

    clock_gettime(CLOCK_MONOTONIC, &started);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        perror(argv[3]);
        _exit(127);
    }

    xcb_window_t window = XCB_NONE;
    int program_mapped = 0;
    double last_draw = -1e9;
    for (;;) {
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            printf("end %.1f %d\n", since_start(), status);
            return 0;
        }
        if (since_start() > 120000) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            printf("killed %.1f\n", since_start());
            return 1;
        }
        struct pollfd fd = {.fd = xcb_get_file_descriptor(c), .events = POLLIN};
        poll(&fd, 1, 10);
        xcb_generic_event_t *event;
        while ((event = xcb_poll_for_event(c))) {
            const double now = since_start();
            const int type = event->response_type & 0x7F;
            if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                window = ((xcb_map_notify_event_t *)event)->window;
                const xcb_damage_damage_t id = xcb_generate_id(c);
                xcb_damage_create(c, id, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                if (inner)
                    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &events);
                xcb_flush(c);
                if (!inner) {
                    printf("map %.1f\n", now);
                    program_mapped = 1;
                }
            } else if (type == XCB_MAP_NOTIFY && inner && !program_mapped &&
                       ((xcb_map_notify_event_t *)event)->event == window) {
                xcb_get_geometry_reply_t *g =
                    xcb_get_geometry_reply(c, xcb_get_geometry(c, ((xcb_map_notify_event_t *)event)->window), NULL);
                if (g && g->width > 50 && g->height > 50) {
                    printf("map %.1f\n", now);
                    program_mapped = 1;
                }
                free(g);
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const xcb_damage_notify_event_t *d = (xcb_damage_notify_event_t *)event;
                if (program_mapped && d->drawable == window && d->area.y < bottom && d->area.y + d->area.height > top) {
                    if (now - last_draw > 100)
                        printf("draw %.1f\n", now);
                    last_draw = now;
                }
            }
            free(event);
        }
        if (xcb_connection_has_error(c)) {
            fprintf(stderr, "timer_probe: lost the display\n");
            return 1;
        }
        fflush(stdout);
    }
}
