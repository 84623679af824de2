/* A library loaded at run time with thread-local data of its own, built
   without ThreadSanitizer as Qt's image format plug-ins are: a thread's first
   use of it has the dynamic loader allocate the thread's block of it. */
static __thread char block[4096];

int pluginTouch(int v)
{
    block[v & 4095] = (char)v;
    return block[(v * 7) & 4095];
}
