/* Starts a program and reports when a pixel of the root window first shows a
 * colour: the moment its first frame is on the display. Optionally it then
 * measures the CPU time the program spends over a while of idling, and ends
 * it with SIGTERM.
 *
 *   first_pixel [--idle SECONDS] X Y RRGGBB TIMEOUT -- PROGRAM ARGS...
 *
 * If PROGRAM is a wrapper with one child of its own (/usr/bin/time), the
 * child is the one measured and signalled. */

#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

static void nap(double seconds) {
  struct timespec t = {(time_t)seconds, (long)((seconds - (time_t)seconds) * 1e9)};
  nanosleep(&t, NULL);
}

/* The wrapped program: the only child of pid, or pid itself. */
static pid_t measured(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/task/%d/children", (int)pid, (int)pid);
  FILE* f = fopen(path, "r");
  int child = 0;
  if (f) {
    if (fscanf(f, "%d", &child) != 1) child = 0;
    fclose(f);
  }
  return child > 0 ? child : pid;
}

/* CPU time of all threads of a process, in seconds: the kernel's
 * nanosecond run times where it keeps them, else clock ticks. */
static double cpu_seconds(pid_t pid) {
  char path[300];
  snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
  DIR* tasks = opendir(path);
  if (!tasks) return -1;
  unsigned long long ns = 0;
  struct dirent* task;
  while ((task = readdir(tasks)) != NULL) {
    if (task->d_name[0] == '.') continue;
    snprintf(path, sizeof path, "/proc/%d/task/%s/schedstat", (int)pid, task->d_name);
    FILE* f = fopen(path, "r");
    unsigned long long run = 0;
    if (f && fscanf(f, "%llu", &run) == 1) ns += run;
    if (f) fclose(f);
  }
  closedir(tasks);
  if (ns > 0) return ns / 1e9;

  snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  char buf[1024];
  size_t n = fread(buf, 1, sizeof buf - 1, f);
  fclose(f);
  buf[n] = 0;
  char* p = strrchr(buf, ')'); /* utime and stime follow the name: fields 14 and 15 */
  unsigned long utime = 0, stime = 0;
  if (!p || sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) return -1;
  return (double)(utime + stime) / (double)sysconf(_SC_CLK_TCK);
}

/* Whether a pixel of the screen shows the colour RRGGBB, to the bits a
 * channel of the screen keeps (5 of 16-bit screens, 10 of 30-bit ones). */
static int shows(unsigned long pixel, unsigned long want, const Visual* visual) {
  const unsigned long masks[3] = {visual->red_mask, visual->green_mask, visual->blue_mask};
  if (!masks[0] || !masks[1] || !masks[2]) return pixel == want; /* a colour map: no channels to read */
  for (int c = 0; c < 3; ++c) {
    unsigned long m = masks[c];
    int low = 0, bits = 0;
    for (; !(m & 1); m >>= 1) ++low;
    for (; m & 1; m >>= 1) ++bits;
    unsigned long got = (pixel >> low) & ((1ul << bits) - 1), wanted = (want >> (16 - 8 * c)) & 0xFF;
    if (bits >= 8)
      got >>= bits - 8;
    else
      wanted >>= 8 - bits;
    if (got != wanted) return 0;
  }
  return 1;
}

int main(int argc, char** argv) {
  double idle = 0;
  int a = 1;
  if (a + 1 < argc && strcmp(argv[a], "--idle") == 0) idle = atof(argv[a + 1]), a += 2;
  if (argc - a < 6 || strcmp(argv[a + 4], "--") != 0) {
    fprintf(stderr, "usage: first_pixel [--idle SECONDS] X Y RRGGBB TIMEOUT -- PROGRAM ARGS...\n");
    return 2;
  }
  const int x = atoi(argv[a]), y = atoi(argv[a + 1]);
  const unsigned long want = strtoul(argv[a + 2], NULL, 16);
  const double timeout = atof(argv[a + 3]);
  char** command = argv + a + 5;

  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "first_pixel: cannot open the display\n");
    return 2;
  }
  Window root = DefaultRootWindow(display);

  const double start = now();
  pid_t child = fork();
  if (child == 0) {
    execvp(command[0], command);
    _exit(127);
  }
  int status = 0, seen = 0, ended = 0;
  while (now() - start < timeout) {
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image) {
      const unsigned long pixel = XGetPixel(image, 0, 0);
      XDestroyImage(image);
      if (shows(pixel, want, DefaultVisual(display, DefaultScreen(display)))) {
        seen = 1;
        break;
      }
    }
    if (waitpid(child, &status, WNOHANG) == child) {
      ended = 1;
      break;
    }
    nap(0.001);
  }
  const double first = now() - start;
  if (seen)
    printf("first_frame_s=%.4f\n", first);
  else
    printf("first_frame_s=none (%s after %.3f s)\n", ended ? "the program ended" : "timed out", first);
  fflush(stdout);

  if (!ended) {
    const pid_t target = measured(child);
    if (seen && idle > 0) {
      nap(1.0); /* start-up done: the rest is idling */
      const double before = cpu_seconds(target);
      nap(idle);
      const double after = cpu_seconds(target);
      printf("idle_cpu_s=%.5f over %.0f s\n", after - before, idle);
    }
    kill(target, SIGTERM);
    waitpid(child, &status, 0);
  }
  printf("exit_status=%d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  XCloseDisplay(display);
  return seen ? 0 : 1;
}
