// Frame signatures: a pass over a frame's drawing code that puts nothing on the screen and folds
// everything each draw and clear would use (the vertices, the colours, the matrices, the blending,
// the crop, the texture and the version of its pixels) into one number. Two frames with the same
// signature come out pixel for pixel alike, so a frame that would be drawn as the last one was
// can be put back from a copy instead.
//
//   EngDrawSignatureBegin(); DrawFrame(); if (EngDrawSignatureEnd(&sig) && sig == kept) ...
//
// Everything but the drawing itself happens as usual during the pass (state changes, uploads).
// A draw the signature can not follow (lighting, fog, stencil, buffer objects, another target,
// a copy taken of the screen) makes the pass's result unknown.
#ifndef ENG_DRAW_SIGNATURE_H
#define ENG_DRAW_SIGNATURE_H

#include <stdint.h>

void EngDrawSignatureBegin();
// Ends the pass; 1 with the signature, or 0 when the frame can not be told apart by one.
char EngDrawSignatureEnd(uint64_t* signature);
char EngDrawSignatureIsRecording();
// Something that the pass can not follow was asked for: its result is unknown.
void EngDrawSignatureCannotFollow();

#endif
