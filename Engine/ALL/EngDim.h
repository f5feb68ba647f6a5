// Screen dimming: a black quad blended over the current viewport, once or at a persistent level.
#ifndef ENG_DIM_H
#define ENG_DIM_H

extern char eng_gl_dim_on;
extern float eng_gl_dim_level;

void EngDimDarkenScreen(float alpha);
void EngDimSetLevel(float level);
float EngDimGetLevel();
void EngDimTurnOff();
char EngDimIsOn();
void EngDimDo();
void EngDimDeleteGraphics();

// OpenGL twins.
void EngDimDarkenScreen_GL(float alpha);
void EngDimSetLevel_GL(float level);
float EngDimGetLevel_GL();
void EngDimTurnOff_GL();
char EngDimIsOn_GL();
void EngDimDo_GL();

#endif
