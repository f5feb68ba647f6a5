// The engine's 4x4 float matrix: column-major storage, column vectors.
// Element (row r, column c) is float 4c + r; A x B applies B first.
#ifndef ENG_MATRIX_H
#define ENG_MATRIX_H

#include "Engine/ALL/EngTypes.h"

// A matrix in the row-vector layout of the other graphics interface.
struct _EngMatrixDxMatrix
{
	// The same sixteen floats in the other interface's row-vector order; the GetDxMatrix and
	// ConvertFromDxMatrix calls move values between this struct and EngMatrix.
	float m[16];
};

// No constructor on purpose: the matrix is a plain value that builders fill.
class EngMatrix
{
public:
	// Column-major as the file rule says, so element (row 1, column 2) is m[9] and (row 3, column
	// 0) is m[3].
	float m[16];

	// Since nothing is set here, a new EngMatrix must pass through a Set builder, an assignment or
	// a copy before its floats are read.
	EngMatrix() = default; // leaves the floats as they are
	EngMatrix(const EngMatrix &other) = default;
	float &operator()(int row, int column);
	float operator()(int row, int column) const;
	EngMatrix &operator=(const EngMatrix &other);

	EngMatrix *SetIdentityMatrix();
	EngMatrix *SetTranslateMatrix(float x, float y, float z);
	EngMatrix *SetTranslateMatrix(const _Vector3d *v);
	EngMatrix *SetScaleMatrix(float sx, float sy, float sz);
	EngMatrix *SetScaleMatrix(float s);
	EngMatrix *SetScaleMatrix(const _Vector3d *v);

	EngMatrix *SetRotateXMatrix(float angle);
	EngMatrix *SetRotateYMatrix(float angle);
	EngMatrix *SetRotateZMatrix(float angle);
	EngMatrix *SetRotateXMatrixDeg(float angle);
	EngMatrix *SetRotateYMatrixDeg(float angle);
	EngMatrix *SetRotateZMatrixDeg(float angle);

	EngMatrix *SetRotationXYZMatrix(float ax, float ay, float az);
	EngMatrix *SetRotationXYZMatrix(const _Vector3d *angles);
	EngMatrix *SetRotationZYXMatrix(float ax, float ay, float az);
	EngMatrix *SetRotationZYXMatrix(const _Vector3d *angles);
	EngMatrix *SetRotationYXZMatrix(float ax, float ay, float az);
	EngMatrix *SetRotationYXZMatrix(const _Vector3d *angles);
	EngMatrix *SetRotationYZXMatrix(float ax, float ay, float az);
	EngMatrix *SetRotationYZXMatrix(const _Vector3d *angles);
	EngMatrix *SetRotationXZYMatrix(float ax, float ay, float az);
	EngMatrix *SetRotationXZYMatrix(const _Vector3d *angles);
	EngMatrix *SetRotationZXYMatrix(float ax, float ay, float az);
	EngMatrix *SetRotationZXYMatrix(const _Vector3d *angles);

	EngMatrix *SetRotationXYZMatrixDeg(float ax, float ay, float az);
	EngMatrix *SetRotationXYZMatrixDeg(const _Vector3d *angles);
	EngMatrix *SetRotationZYXMatrixDeg(float ax, float ay, float az);
	EngMatrix *SetRotationZYXMatrixDeg(const _Vector3d *angles);
	EngMatrix *SetRotationYXZMatrixDeg(float ax, float ay, float az);
	EngMatrix *SetRotationYXZMatrixDeg(const _Vector3d *angles);
	EngMatrix *SetRotationYZXMatrixDeg(float ax, float ay, float az);
	EngMatrix *SetRotationYZXMatrixDeg(const _Vector3d *angles);
	EngMatrix *SetRotationXZYMatrixDeg(float ax, float ay, float az);
	EngMatrix *SetRotationXZYMatrixDeg(const _Vector3d *angles);
	EngMatrix *SetRotationZXYMatrixDeg(float ax, float ay, float az);
	EngMatrix *SetRotationZXYMatrixDeg(const _Vector3d *angles);

	EngMatrix *SetOrthoMatrix(float left, float right, float bottom, float top, float znear, float zfar);
	EngMatrix *SetFrustumMatrix(float left, float right, float bottom, float top, float znear, float zfar);
	EngMatrix *SetPerspectiveMatrix(float fovy_deg, float aspect, float znear, float zfar);
	EngMatrix *SetLookAtMatrix(const _Vector3d *eye, const _Vector3d *centre, const _Vector3d *up);
	EngMatrix *SetLookAtMatrixLH(const _Vector3d *eye, const _Vector3d *target, const _Vector3d *up);

	// The screen-orientation rotation for eng_main_orientation_alt, or for the given orientation.
	EngMatrix *SetOrientationMatrix();
	EngMatrix *SetOrientationMatrix(int orientation);

	// Because A x B applies B first, MultiplyByMatrix makes the old transform run before B, while
	// PreMultiplyByMatrix makes B run before the old transform.
	EngMatrix *MultiplyByMatrix(const EngMatrix *b);    // this = B x this
	EngMatrix *PreMultiplyByMatrix(const EngMatrix *b); // this = this x B

	_Vector3d *TransformVectorByMatrix(_Vector3d *v) const;
	_Vector3d *TransformVectorByMatrix2(const _Vector3d *in, _Vector3d *out) const;
	_Vector3d *TransformVectorByMatrix3(float x, float y, float z, _Vector3d *out) const;
	_Vector2d *TransformVector2dByMatrix2(const _Vector2d *in, _Vector2d *out) const;

	// The method is const, so the inverse goes only into out and this matrix is left as it was;
	// ok_flag may be left out.
	EngMatrix *GetInverseMatrix(EngMatrix *out, char *ok_flag = nullptr) const;
	void GetRotationAngles(_Vector3d *out) const;

	// The overloads taking a struct read or write only that struct. The argument-free overloads
	// are not const, so they may change this matrix.
	_EngMatrixDxMatrix *GetDxMatrix(_EngMatrixDxMatrix *out) const;
	EngMatrix *ConvertFromDxMatrix(const _EngMatrixDxMatrix *dx);
	EngMatrix *GetDxMatrix();
	EngMatrix *ConvertFromDxMatrix();
};

// One shared identity value; being const, it can be copied from but never rebuilt or changed.
extern const EngMatrix eng_matrix_identity;
extern const int eng_matrix_index[4][4];

// Writes the product a x b to out. Per the file rule, applying the result applies b first, then a;
// a and b are const and stay unchanged.
EngMatrix *EngMatrixMultiplyMatrixByMatrix(const EngMatrix *a, const EngMatrix *b, EngMatrix *out);
EngMatrix *EngMatrixLinearInterpolateTwoMatrices(const EngMatrix *a, const EngMatrix *b, float t, EngMatrix *out);

#endif
