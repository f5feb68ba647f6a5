// 4x4 matrices: builders, products, transforms, inverse and layout conversion.
#include "Engine/ALL/EngMatrix.h"

#include <cmath>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMath.h"

// Sixteen floats in storage order; the ones at positions 0, 5, 10 and 15 form the diagonal under
// either layout.
const EngMatrix eng_matrix_identity = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

// (row, column) to storage position.
const int eng_matrix_index[4][4] = {{0, 4, 8, 12}, {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}};

namespace
{
// Degrees to radians: 90 * kDegToRad is about 1.5707964.
const float kDegToRad = 0.017453292f;

// Cosine and sine in double precision, rounded to floats.
inline float Cos(float a) { return (float)cos((double)a); }
inline float Sin(float a) { return (float)sin((double)a); }

// Precondition: out must not be a or b, since x is written before y and z read from the inputs.
void Cross(_Vector3d *out, const _Vector3d &a, const _Vector3d &b)
{
	out->x = a.y * b.z - a.z * b.y;
	out->y = a.z * b.x - a.x * b.z;
	out->z = a.x * b.y - a.y * b.x;
}

float Dot(const _Vector3d &a, const _Vector3d &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Applies the three single-axis rotations in the order named, first applied first ("YXZ": Y, X, Z).
EngMatrix *ApplyRotations(EngMatrix *m, const char order[3], float ax, float ay, float az)
{
	// A letter indexes the axis matrices by its offset from 'X', so order may hold only X, Y and
	// Z. MultiplyByMatrix puts its argument on the left, giving third * second * first.
	EngMatrix axis[3];
	axis[0].SetRotateXMatrix(ax);
	axis[1].SetRotateYMatrix(ay);
	axis[2].SetRotateZMatrix(az);
	*m = axis[order[0] - 'X'];
	m->MultiplyByMatrix(&axis[order[1] - 'X']);
	m->MultiplyByMatrix(&axis[order[2] - 'X']);
	return m;
}
} // namespace

// Column-major storage: (row, column) is at column * 4 + row, so (1, 2) is m[9] and the
// translation column (0..2, 3) is m[12..14].
float &EngMatrix::operator()(int row, int column) { return m[eng_matrix_index[row][column]]; }

float EngMatrix::operator()(int row, int column) const { return m[eng_matrix_index[row][column]]; }

EngMatrix &EngMatrix::operator=(const EngMatrix &other)
{
	if (this != &other)
		memcpy(m, other.m, sizeof(m));
	return *this;
}

EngMatrix *EngMatrix::SetIdentityMatrix()
{
	*this = eng_matrix_identity;
	return this;
}

EngMatrix *EngMatrix::SetTranslateMatrix(float x, float y, float z)
{
	SetIdentityMatrix();
	m[12] = x;
	m[13] = y;
	m[14] = z;
	return this;
}

EngMatrix *EngMatrix::SetTranslateMatrix(const _Vector3d *v)
{
	if (!v)
		return SetIdentityMatrix();
	return SetTranslateMatrix(v->x, v->y, v->z);
}

EngMatrix *EngMatrix::SetScaleMatrix(float sx, float sy, float sz)
{
	SetIdentityMatrix();
	m[0] = sx;
	m[5] = sy;
	m[10] = sz;
	return this;
}

EngMatrix *EngMatrix::SetScaleMatrix(float s) { return SetScaleMatrix(s, s, s); }

EngMatrix *EngMatrix::SetScaleMatrix(const _Vector3d *v)
{
	if (!v)
		return SetIdentityMatrix();
	return SetScaleMatrix(v->x, v->y, v->z);
}

EngMatrix *EngMatrix::SetRotateXMatrix(float angle)
{
	// With column vectors, angle pi/2 turns the y axis (0, 1, 0) into (0, 0, 1).
	float c = Cos(angle), s = Sin(angle);
	SetIdentityMatrix();
	(*this)(1, 1) = c;
	(*this)(2, 1) = s;
	(*this)(1, 2) = -s;
	(*this)(2, 2) = c;
	return this;
}

EngMatrix *EngMatrix::SetRotateYMatrix(float angle)
{
	// Angle pi/2 turns the x axis into (0, 0, -1) and the z axis into (1, 0, 0).
	float c = Cos(angle), s = Sin(angle);
	SetIdentityMatrix();
	(*this)(0, 0) = c;
	(*this)(2, 0) = -s;
	(*this)(0, 2) = s;
	(*this)(2, 2) = c;
	return this;
}

EngMatrix *EngMatrix::SetRotateZMatrix(float angle)
{
	float c = Cos(angle), s = Sin(angle);
	SetIdentityMatrix();
	(*this)(0, 0) = c;
	(*this)(1, 0) = s;
	(*this)(0, 1) = -s;
	(*this)(1, 1) = c;
	return this;
}

EngMatrix *EngMatrix::SetRotateXMatrixDeg(float angle) { return SetRotateXMatrix(angle * kDegToRad); }
EngMatrix *EngMatrix::SetRotateYMatrixDeg(float angle) { return SetRotateYMatrix(angle * kDegToRad); }
EngMatrix *EngMatrix::SetRotateZMatrixDeg(float angle) { return SetRotateZMatrix(angle * kDegToRad); }

EngMatrix *EngMatrix::SetRotationXYZMatrix(float ax, float ay, float az)
{
	// The closed form is written straight into storage positions rather than built through
	// ApplyRotations; the translation stays zero and m[15] is 1.
	float cx = Cos(ax), sx = Sin(ax), cy = Cos(ay), sy = Sin(ay), cz = Cos(az), sz = Sin(az);
	memset(m, 0, sizeof(m));
	m[0] = cy * cz;
	m[1] = -cy * sz;
	m[2] = sy;
	m[4] = cx * sz + sx * sy * cz;
	m[5] = cx * cz - sx * sy * sz;
	m[6] = -sx * cy;
	m[8] = sx * sz - cx * sy * cz;
	m[9] = sx * cz + cx * sy * sz;
	m[10] = cx * cy;
	m[15] = 1;
	return this;
}

EngMatrix *EngMatrix::SetRotationZYXMatrix(float ax, float ay, float az)
{
	float cx = Cos(ax), sx = Sin(ax), cy = Cos(ay), sy = Sin(ay), cz = Cos(az), sz = Sin(az);
	memset(m, 0, sizeof(m));
	m[0] = cy * cz;
	m[1] = sx * sy * cz - cx * sz;
	m[2] = cx * sy * cz + sx * sz;
	m[4] = cy * sz;
	m[5] = sx * sy * sz + cx * cz;
	m[6] = cx * sy * sz - sx * cz;
	m[8] = -sy;
	m[9] = sx * cy;
	m[10] = cx * cy;
	m[15] = 1;
	return this;
}

EngMatrix *EngMatrix::SetRotationYXZMatrix(float ax, float ay, float az)
{
	return ApplyRotations(this, "YXZ", ax, ay, az);
}

EngMatrix *EngMatrix::SetRotationYZXMatrix(float ax, float ay, float az)
{
	return ApplyRotations(this, "YZX", ax, ay, az);
}

EngMatrix *EngMatrix::SetRotationXZYMatrix(float ax, float ay, float az)
{
	return ApplyRotations(this, "XZY", ax, ay, az);
}

EngMatrix *EngMatrix::SetRotationZXYMatrix(float ax, float ay, float az)
{
	return ApplyRotations(this, "ZXY", ax, ay, az);
}

// The vector and degree forms of the three-angle builders.
#define ENG_MATRIX_ROTATION_FORMS(NAME)                                                                   \
	EngMatrix *EngMatrix::NAME(const _Vector3d *angles)                                                   \
	{                                                                                                     \
		if (!angles)                                                                                      \
			return SetIdentityMatrix();                                                                   \
		return NAME(angles->x, angles->y, angles->z);                                                     \
	}                                                                                                     \
	EngMatrix *EngMatrix::NAME##Deg(float ax, float ay, float az)                                         \
	{                                                                                                     \
		return NAME(ax * kDegToRad, ay * kDegToRad, az * kDegToRad);                                      \
	}                                                                                                     \
	EngMatrix *EngMatrix::NAME##Deg(const _Vector3d *angles)                                              \
	{                                                                                                     \
		if (!angles)                                                                                      \
			return SetIdentityMatrix();                                                                   \
		return NAME##Deg(angles->x, angles->y, angles->z);                                                \
	}

// Each expansion adds a vector form, where null gives identity, and two degree forms that convert
// to radians before calling the radian builder.
ENG_MATRIX_ROTATION_FORMS(SetRotationXYZMatrix)
ENG_MATRIX_ROTATION_FORMS(SetRotationZYXMatrix)
ENG_MATRIX_ROTATION_FORMS(SetRotationYXZMatrix)
ENG_MATRIX_ROTATION_FORMS(SetRotationYZXMatrix)
ENG_MATRIX_ROTATION_FORMS(SetRotationXZYMatrix)
ENG_MATRIX_ROTATION_FORMS(SetRotationZXYMatrix)
#undef ENG_MATRIX_ROTATION_FORMS

EngMatrix *EngMatrix::SetOrthoMatrix(float l, float r, float b, float t, float n, float f)
{
	// A zero-size box would divide by zero; it is reported and the matrix is left unchanged.
	// Example: l 0, r 640, b 480, t 0 gives m[0] = 1/320, m[5] = -1/240, m[12] = -1, m[13] = 1, so
	// (0, 0) maps to (-1, 1).
	if (t - b == 0 || r - l == 0 || f - n == 0)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters.");
		return this;
	}
	memset(m, 0, sizeof(m));
	m[0] = 2 / (r - l);
	m[5] = 2 / (t - b);
	m[10] = -2 / (f - n);
	m[12] = -(l + r) / (r - l);
	m[13] = -(b + t) / (t - b);
	m[14] = -(n + f) / (f - n);
	m[15] = 1;
	return this;
}

EngMatrix *EngMatrix::SetFrustumMatrix(float l, float r, float b, float t, float n, float f)
{
	// Every entry not set stays zero, m[15] included; m[11] = -1 copies -z into w for the
	// perspective divide.
	memset(m, 0, sizeof(m));
	m[0] = 2 * n / (r - l);
	m[5] = 2 * n / (t - b);
	m[8] = (r + l) / (r - l);
	m[9] = (t + b) / (t - b);
	m[10] = -(f + n) / (f - n);
	m[11] = -1;
	m[14] = -2 * f * n / (f - n);
	return this;
}

EngMatrix *EngMatrix::SetPerspectiveMatrix(float fovy_deg, float aspect, float n, float f)
{
	// Half the vertical angle in radians: 90 degrees gives pi/4 and tan 1, so ymax equals n and
	// xmax equals n * aspect.
	float half_angle = fovy_deg * 3.1415927f / 360.0f;
	float ymax = (float)(tan((double)half_angle) * n);
	float xmax = ymax * aspect;
	return SetFrustumMatrix(-xmax, xmax, -ymax, ymax, n, f);
}

EngMatrix *EngMatrix::SetLookAtMatrix(const _Vector3d *eye, const _Vector3d *centre, const _Vector3d *up)
{
	if (!eye || !centre || !up)
		return SetIdentityMatrix();

	// EngMathUnifyNormal leaves a zero-length vector as it is.
	_Vector3d f = {eye->x - centre->x, eye->y - centre->y, eye->z - centre->z};
	EngMathUnifyNormal(&f);
	_Vector3d s, u;
	// f points from the centre back to the eye; s = up x f and u = f x s complete the frame. If up
	// is parallel to f, s is zero and stays zero.
	Cross(&s, *up, f);
	EngMathUnifyNormal(&s);
	Cross(&u, f, s);
	EngMathUnifyNormal(&u);

	memset(m, 0, sizeof(m));
	// Rows 0, 1 and 2 hold s, u and f, so the rotation takes world directions into the view frame.
	m[0] = s.x;
	m[4] = s.y;
	m[8] = s.z;
	m[1] = u.x;
	m[5] = u.y;
	m[9] = u.z;
	m[2] = f.x;
	m[6] = f.y;
	m[10] = f.z;
	m[15] = 1;

	EngMatrix move;
	move.SetTranslateMatrix(-eye->x, -eye->y, -eye->z);
	// PreMultiplyByMatrix gives this * move, so points are moved by -eye before the rotation,
	// which brings the eye to the origin.
	return PreMultiplyByMatrix(&move);
}

EngMatrix *EngMatrix::SetLookAtMatrixLH(const _Vector3d *eye, const _Vector3d *target, const _Vector3d *up)
{
	if (!eye || !target || !up)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return this;
	}
	// z is crossed before it is normalised; its length does not matter because x is normalised
	// next. y = z x x then needs no normalising, since z and x are unit and perpendicular.
	_Vector3d z = {target->x - eye->x, target->y - eye->y, target->z - eye->z};
	_Vector3d x, y;
	Cross(&x, *up, z);
	EngMathUnifyNormal(&z);
	EngMathUnifyNormal(&x);
	Cross(&y, z, x);

	// Rows hold -x, -y and -z while the translation holds +x . eye and so on, so the eye itself
	// maps to the origin; all sixteen entries are written.
	m[0] = -x.x;
	m[4] = -x.y;
	m[8] = -x.z;
	m[1] = -y.x;
	m[5] = -y.y;
	m[9] = -y.z;
	m[2] = -z.x;
	m[6] = -z.y;
	m[10] = -z.z;
	m[12] = Dot(x, *eye);
	m[13] = Dot(y, *eye);
	m[14] = Dot(z, *eye);
	m[3] = m[7] = m[11] = 0;
	m[15] = 1;
	return this;
}

EngMatrix *EngMatrix::SetOrientationMatrix(int orientation)
{
	// Codes 0 to 3 give identity or a Z turn of pi, 3 pi/2 or pi/2; any other code leaves the
	// matrix unchanged.
	switch (orientation)
	{
	case 0:
		return SetIdentityMatrix();
	case 1:
		return SetRotateZMatrix(3.1415927f);
	case 2:
		return SetRotateZMatrix(4.712389f);
	case 3:
		return SetRotateZMatrix(1.5707964f);
	default:
		return this;
	}
}

EngMatrix *EngMatrix::MultiplyByMatrix(const EngMatrix *b)
{
	if (!b)
		return this;
	// Computes b * this, b on the left, so with column vectors b is applied after the current
	// transform. The temporary is needed because every output entry reads a whole column of this.
	EngMatrix result;
	for (int r = 0; r < 4; r++)
		for (int c = 0; c < 4; c++)
		{
			float sum = 0;
			for (int k = 0; k < 4; k++)
				sum += (*b)(r, k) * (*this)(k, c);
			result(r, c) = sum;
		}
	*this = result;
	return this;
}

EngMatrix *EngMatrix::PreMultiplyByMatrix(const EngMatrix *b)
{
	if (!b)
		return this;
	// Computes this * b, so b is applied first. Row r of the result needs only row r of this,
	// hence the saved row; b must be a different matrix, since its entries are read while this is
	// overwritten.
	for (int r = 0; r < 4; r++)
	{
		float row[4] = {(*this)(r, 0), (*this)(r, 1), (*this)(r, 2), (*this)(r, 3)};
		for (int c = 0; c < 4; c++)
		{
			float sum = 0;
			for (int k = 0; k < 4; k++)
				sum += row[k] * (*b)(k, c);
			(*this)(r, c) = sum;
		}
	}
	return this;
}

// out = a * b: for a translation a and a scale b, out scales first and then translates.
EngMatrix *EngMatrixMultiplyMatrixByMatrix(const EngMatrix *a, const EngMatrix *b, EngMatrix *out)
{
	if (!a || !b || !out)
		return nullptr;
	// Through a copy, so that out may be either factor.
	EngMatrix result = *a;
	result.PreMultiplyByMatrix(b);
	*out = result;
	return out;
}

EngMatrix *EngMatrixLinearInterpolateTwoMatrices(const EngMatrix *a, const EngMatrix *b, float t, EngMatrix *out)
{
	if (!a || !b || !out)
		return nullptr;
	// Entry by entry with t unclamped; each entry is read before its write, so out may be a or b.
	// A blend of two rotations is in general not a rotation.
	for (int i = 0; i < 16; i++)
		out->m[i] = a->m[i] + (b->m[i] - a->m[i]) * t;
	return out;
}

_Vector3d *EngMatrix::TransformVectorByMatrix3(float x, float y, float z, _Vector3d *out) const
{
	if (!out)
		return nullptr;
	// Full 4 x 4 product with the point's w taken as 1, then a divide by the resulting w, skipped
	// when it is 0. Results go to locals first, so out may be the input, as
	// TransformVectorByMatrix relies on.
	float rx = m[0] * x + m[4] * y + m[8] * z + m[12];
	float ry = m[1] * x + m[5] * y + m[9] * z + m[13];
	float rz = m[2] * x + m[6] * y + m[10] * z + m[14];
	float w = m[3] * x + m[7] * y + m[11] * z + m[15];
	if (w != 0)
	{
		rx /= w;
		ry /= w;
		rz /= w;
	}
	out->x = rx;
	out->y = ry;
	out->z = rz;
	return out;
}

_Vector3d *EngMatrix::TransformVectorByMatrix(_Vector3d *v) const
{
	if (!v)
		return nullptr;
	return TransformVectorByMatrix3(v->x, v->y, v->z, v);
}

_Vector3d *EngMatrix::TransformVectorByMatrix2(const _Vector3d *in, _Vector3d *out) const
{
	if (!in || !out)
		return nullptr;
	return TransformVectorByMatrix3(in->x, in->y, in->z, out);
}

_Vector2d *EngMatrix::TransformVector2dByMatrix2(const _Vector2d *in, _Vector2d *out) const
{
	if (!in || !out)
		return nullptr;
	// The same vector for input and output is reported as not implemented and gives nullptr with
	// out untouched.
	if (in == out)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_NOT_IMPLEMENTED);
		return nullptr;
	}
	float x = m[0] * in->x + m[4] * in->y + m[12];
	float y = m[1] * in->x + m[5] * in->y + m[13];
	float w = m[3] * in->x + m[7] * in->y + m[15];
	if (w != 0)
	{
		x /= w;
		y /= w;
	}
	out->x = x;
	out->y = y;
	return out;
}

EngMatrix *EngMatrix::GetInverseMatrix(EngMatrix *out, char *ok_flag) const
{
	if (!out)
		return nullptr;
	const float kTiny = 1e-8f;
	// Gauss-Jordan elimination with partial pivoting on a copy, so out may be this; inv receives
	// the same row operations and ends as the inverse.
	EngMatrix a = *this;
	EngMatrix inv;
	inv.SetIdentityMatrix();

	for (int c = 0; c < 4; c++)
	{
		int p = c;
		for (int r = c + 1; r < 4; r++)
			if (fabsf(a(r, c)) > fabsf(a(p, c)))
				p = r;
		// A largest pivot below 1e-8 means the matrix is treated as singular: out becomes identity
		// and ok_flag 0. On success ok_flag is never written, so a caller must set it beforehand.
		if (fabsf(a(p, c)) < kTiny)
		{
			out->SetIdentityMatrix();
			if (ok_flag)
				*ok_flag = 0;
			return out;
		}
		if (p != c)
			for (int k = 0; k < 4; k++)
			{
				float t = a(p, k);
				a(p, k) = a(c, k);
				a(c, k) = t;
				t = inv(p, k);
				inv(p, k) = inv(c, k);
				inv(c, k) = t;
			}
		float pivot = a(c, c);
		if (pivot != 1.0f)
			for (int k = 0; k < 4; k++)
			{
				a(c, k) /= pivot;
				inv(c, k) /= pivot;
			}
		for (int r = 0; r < 4; r++)
		{
			if (r == c)
				continue;
			float g = a(r, c);
			// Entries already below 1e-8 are left in place rather than eliminated.
			if (fabsf(g) > kTiny)
				for (int k = 0; k < 4; k++)
				{
					a(r, k) -= g * a(c, k);
					inv(r, k) -= g * inv(c, k);
				}
		}
	}
	*out = inv;
	return out;
}

void EngMatrix::GetRotationAngles(_Vector3d *out) const
{
	if (!out)
		return;
	// Rounding in products can push the sine a little past 1, which asin would turn into NaN.
	double sine = (double)m[2];
	if (sine > 1.0)
		sine = 1.0;
	else if (sine < -1.0)
		sine = -1.0;
	double b = asin(sine);
	double c = cos(b);
	// Near |cos| 0.005 the y angle is close to plus or minus pi/2, where x and z cannot be told
	// apart; x is set to 0 and the whole turn goes into z.
	if (fabs(c) > 0.005)
	{
		out->x = (float)atan2(-m[6] / c, m[10] / c);
		out->z = (float)atan2(-m[1] / c, m[0] / c);
	}
	else
	{
		out->x = 0;
		out->z = (float)atan2((double)m[4], (double)m[5]);
	}
	out->y = (float)-b;
}

_EngMatrixDxMatrix *EngMatrix::GetDxMatrix(_EngMatrixDxMatrix *out) const
{
	if (!out)
		return nullptr;
	// A straight copy with no transposition, unlike the argument-less GetDxMatrix.
	memcpy(out->m, m, sizeof(m));
	return out;
}

EngMatrix *EngMatrix::ConvertFromDxMatrix(const _EngMatrixDxMatrix *dx)
{
	if (!dx)
		return nullptr;
	memcpy(m, dx->m, sizeof(m));
	return this;
}

EngMatrix *EngMatrix::GetDxMatrix()
{
	// Swaps each entry above the diagonal with its mirror, transposing in place; doing it twice
	// restores the matrix, which is why ConvertFromDxMatrix can call this.
	for (int r = 0; r < 4; r++)
		for (int c = r + 1; c < 4; c++)
		{
			float t = (*this)(r, c);
			(*this)(r, c) = (*this)(c, r);
			(*this)(c, r) = t;
		}
	return this;
}

EngMatrix *EngMatrix::ConvertFromDxMatrix() { return GetDxMatrix(); }
