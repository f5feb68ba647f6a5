// 4x4 matrices: the builders against the OpenGL formulas written out, products, transforms,
// inverse, angle extraction and the layout conversions.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMatrix.h"
#include "LogCheck.h"

namespace
{
// A matrix given by its rows as they are written on paper.
EngMatrix FromRows(const float rows[4][4])
{
	// Writing through operator() maps each row and column into the column-major storage, so the
	// rows can be copied straight from the written formulas.
	EngMatrix m;
	for (int r = 0; r < 4; r++)
		for (int c = 0; c < 4; c++)
			m(r, c) = rows[r][c];
	return m;
}

void ExpectMatrixNear(const EngMatrix &actual, const EngMatrix &expected, float tolerance = 1e-5f)
{
	// The check compares the raw 16 floats, so a transposed matrix does not pass.
	for (int i = 0; i < 16; i++)
		EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "float " << i;
}

void ExpectVectorNear(const _Vector3d &v, float x, float y, float z, float tolerance = 1e-5f)
{
	EXPECT_NEAR(v.x, x, tolerance);
	EXPECT_NEAR(v.y, y, tolerance);
	EXPECT_NEAR(v.z, z, tolerance);
}

// Every float is set, so a test can tell whether a call overwrote the matrix.
EngMatrix Filled(float value)
{
	EngMatrix m;
	for (float &f : m.m)
		f = value;
	return m;
}
} // namespace

TEST(EngMatrix, ElementAccessIsColumnMajor)
{
	EngMatrix m;
	m.SetIdentityMatrix();
	// operator() at row r and column c is m[c*4 + r], so (0, 3) is float 12 and (3, 0) is float 3.
	// eng_matrix_index holds the same mapping.
	m(0, 3) = 7;
	m(3, 0) = 9;
	EXPECT_EQ(m.m[12], 7);
	EXPECT_EQ(m.m[3], 9);
	const EngMatrix &cm = m;
	EXPECT_EQ(cm(0, 3), 7);
	for (int r = 0; r < 4; r++)
		for (int c = 0; c < 4; c++)
			EXPECT_EQ(eng_matrix_index[r][c], c * 4 + r);
}

TEST(EngMatrix, TranslateAndScale)
{
	EngMatrix m;
	m.SetTranslateMatrix(1, 2, 3);
	_Vector3d v = {0, 0, 0};
	// The translation sits in column 3, so the origin moves to (1, 2, 3).
	m.TransformVectorByMatrix(&v);
	ExpectVectorNear(v, 1, 2, 3);

	m.SetScaleMatrix(2, 3, 4);
	EXPECT_EQ(m.m[0], 2);
	EXPECT_EQ(m.m[5], 3);
	EXPECT_EQ(m.m[10], 4);
	EXPECT_EQ(m.m[15], 1);

	m = Filled(5);
	// The null vector forms reset the matrix to the identity rather than keeping the filled
	// values.
	m.SetTranslateMatrix((const _Vector3d *)nullptr);
	ExpectMatrixNear(m, eng_matrix_identity, 0);
	m = Filled(5);
	m.SetScaleMatrix((const _Vector3d *)nullptr);
	ExpectMatrixNear(m, eng_matrix_identity, 0);
}

TEST(EngMatrix, SingleAxisRotationsFollowTheGlRotate)
{
	// glRotate(a, axis) for the unit axes, written out.
	const float a = 0.7f;
	const float c = cosf(a), s = sinf(a);
	const float rx[4][4] = {{1, 0, 0, 0}, {0, c, -s, 0}, {0, s, c, 0}, {0, 0, 0, 1}};
	const float ry[4][4] = {{c, 0, s, 0}, {0, 1, 0, 0}, {-s, 0, c, 0}, {0, 0, 0, 1}};
	const float rz[4][4] = {{c, -s, 0, 0}, {s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
	EngMatrix m;
	ExpectMatrixNear(*m.SetRotateXMatrix(a), FromRows(rx));
	ExpectMatrixNear(*m.SetRotateYMatrix(a), FromRows(ry));
	ExpectMatrixNear(*m.SetRotateZMatrix(a), FromRows(rz));
	// The degree value is a / 0.017453292, so the looser tolerance covers the float conversion in
	// both directions.
	ExpectMatrixNear(*m.SetRotateZMatrixDeg(a / 0.017453292f), FromRows(rz), 1e-4f);

	// A quarter turn about z moves +x to +y.
	m.SetRotateZMatrix(ENG_MATH_HALF_PI);
	_Vector3d v = {1, 0, 0};
	m.TransformVectorByMatrix(&v);
	ExpectVectorNear(v, 0, 1, 0);
}

TEST(EngMatrix, ClosedFormXYZTurnsTheOtherWay)
{
	EngMatrix m;
	// The closed-form XYZ builder turns the other way: the same quarter turn about z sends +x to
	// -y.
	m.SetRotationXYZMatrix(0, 0, ENG_MATH_HALF_PI);
	_Vector3d v = {1, 0, 0};
	m.TransformVectorByMatrix(&v);
	ExpectVectorNear(v, 0, -1, 0);

	// Transpose of Rx Ry Rz, and ZYX the transpose of Rz Ry Rx.
	const float ax = 0.3f, ay = -0.5f, az = 1.1f;
	EngMatrix rx, ry, rz, product, transposed;
	rx.SetRotateXMatrix(ax);
	ry.SetRotateYMatrix(ay);
	rz.SetRotateZMatrix(az);
	EngMatrixMultiplyMatrixByMatrix(&rx, &ry, &product);
	EngMatrixMultiplyMatrixByMatrix(&product, &rz, &product);
	transposed = product;
	// Called with no argument, GetDxMatrix transposes in place, and that produces the expected
	// matrix here.
	transposed.GetDxMatrix();
	ExpectMatrixNear(*m.SetRotationXYZMatrix(ax, ay, az), transposed);

	EngMatrixMultiplyMatrixByMatrix(&rz, &ry, &product);
	EngMatrixMultiplyMatrixByMatrix(&product, &rx, &product);
	transposed = product;
	transposed.GetDxMatrix();
	ExpectMatrixNear(*m.SetRotationZYXMatrix(ax, ay, az), transposed);
}

TEST(EngMatrix, ProductOrdersApplyRotationsInTheOrderOfTheirNames)
{
	const float ax = 0.4f, ay = 0.9f, az = -1.3f;
	EngMatrix rx, ry, rz, ab, expected, m;
	rx.SetRotateXMatrix(ax);
	ry.SetRotateYMatrix(ay);
	rz.SetRotateZMatrix(az);

	struct Case
	{
		// Each case holds a member pointer to a three-angle builder, plus the factors in the order
		// the expected product is formed.
		EngMatrix *(EngMatrix::*build)(float, float, float);
		const EngMatrix *outer, *middle, *inner;
	} cases[] = {
		{&EngMatrix::SetRotationYXZMatrix, &rz, &rx, &ry},
		{&EngMatrix::SetRotationYZXMatrix, &rx, &rz, &ry},
		{&EngMatrix::SetRotationXZYMatrix, &ry, &rz, &rx},
		{&EngMatrix::SetRotationZXYMatrix, &ry, &rx, &rz},
	};
	// For YXZ the expected matrix is Rz Rx Ry. On a column vector Ry acts first, then Rx, then Rz,
	// which is the order of the letters in the name.
	for (const Case &c : cases)
	{
		EngMatrixMultiplyMatrixByMatrix(c.outer, c.middle, &ab);
		EngMatrixMultiplyMatrixByMatrix(&ab, c.inner, &expected);
		ExpectMatrixNear(*(m.*c.build)(ax, ay, az), expected);
	}

	// With only one nonzero angle, the product is that single rotation.
	m.SetRotationXZYMatrix(0, 0, az);
	ExpectMatrixNear(m, rz);
	m.SetRotationXZYMatrix(ax, 0, 0);
	ExpectMatrixNear(m, rx);

	// Degree and vector forms reach the same builders; a null vector gives the identity.
	_Vector3d deg = {ax / 0.017453292f, ay / 0.017453292f, az / 0.017453292f};
	EngMatrix from_deg;
	from_deg.SetRotationYXZMatrixDeg(&deg);
	// The degree form gives the same matrix to within 1e-4.
	ExpectMatrixNear(from_deg, *m.SetRotationYXZMatrix(ax, ay, az), 1e-4f);
	m = Filled(3);
	m.SetRotationZXYMatrix((const _Vector3d *)nullptr);
	ExpectMatrixNear(m, eng_matrix_identity, 0);
}

TEST(EngMatrix, MultiplyAndPreMultiply)
{
	EngMatrix a, b, m;
	a.SetTranslateMatrix(1, 0, 0);
	b.SetScaleMatrix(2);
	_Vector3d v = {0, 0, 0};

	m = a;
	// MultiplyByMatrix applies b after the matrix: the origin is first moved to (1, 0, 0), then
	// scaled to (2, 0, 0).
	m.MultiplyByMatrix(&b);
	m.TransformVectorByMatrix(&v);
	ExpectVectorNear(v, 2, 0, 0);

	v = {0, 0, 0};
	m = a;
	// PreMultiplyByMatrix applies b first: scaling leaves the origin where it is, then the
	// translation moves it to (1, 0, 0).
	m.PreMultiplyByMatrix(&b);
	m.TransformVectorByMatrix(&v);
	ExpectVectorNear(v, 1, 0, 0);

	// B may be the matrix itself for MultiplyByMatrix.
	m = a;
	// Translating by 1 twice puts the origin at (2, 0, 0).
	m.MultiplyByMatrix(&m);
	v = {0, 0, 0};
	m.TransformVectorByMatrix(&v);
	ExpectVectorNear(v, 2, 0, 0);

	m = a;
	// Null factors leave the matrix unchanged, and the free function returns null.
	m.MultiplyByMatrix(nullptr);
	m.PreMultiplyByMatrix(nullptr);
	ExpectMatrixNear(m, a, 0);
	EXPECT_EQ(EngMatrixMultiplyMatrixByMatrix(&a, nullptr, &m), nullptr);
}

TEST(EngMatrix, OrthoEqualsGlOrtho)
{
	const float l = -3, r = 5, b = -1, t = 7, n = 0.5f, f = 20;
	const float gl[4][4] = {{2 / (r - l), 0, 0, -(r + l) / (r - l)},
	                        {0, 2 / (t - b), 0, -(t + b) / (t - b)},
	                        {0, 0, -2 / (f - n), -(f + n) / (f - n)},
	                        {0, 0, 0, 1}};
	EngMatrix m;
	ExpectMatrixNear(*m.SetOrthoMatrix(l, r, b, t, n, f), FromRows(gl));

	LogCheckClear();
	EngMatrix before = Filled(4);
	m = before;
	// Equal left and right would divide by zero, so the call logs and keeps the old contents.
	m.SetOrthoMatrix(1, 1, b, t, n, f);
	ExpectMatrixNear(m, before, 0);
	EXPECT_TRUE(LogCheckHas("Invalid parameters."));
}

TEST(EngMatrix, FrustumEqualsGlFrustum)
{
	const float l = -2, r = 1, b = -1.5f, t = 2.5f, n = 1, f = 50;
	const float gl[4][4] = {{2 * n / (r - l), 0, (r + l) / (r - l), 0},
	                        {0, 2 * n / (t - b), (t + b) / (t - b), 0},
	                        {0, 0, -(f + n) / (f - n), -2 * f * n / (f - n)},
	                        {0, 0, -1, 0}};
	EngMatrix m;
	ExpectMatrixNear(*m.SetFrustumMatrix(l, r, b, t, n, f), FromRows(gl));
}

TEST(EngMatrix, PerspectiveEqualsGluPerspective)
{
	const float fovy = 60, aspect = 4.0f / 3.0f, n = 0.1f, f = 100;
	// The cotangent of half the field of view is worked out in double here, hence the 2e-5
	// tolerance.
	const double cot = 1.0 / tan(fovy * M_PI / 360.0);
	const float glu[4][4] = {{(float)(cot / aspect), 0, 0, 0},
	                         {0, (float)cot, 0, 0},
	                         {0, 0, (f + n) / (n - f), 2 * f * n / (n - f)},
	                         {0, 0, -1, 0}};
	EngMatrix m;
	ExpectMatrixNear(*m.SetPerspectiveMatrix(fovy, aspect, n, f), FromRows(glu), 2e-5f);

	// A 90 degree view at aspect 1 gives cot 45° = 1 on both scale entries. Float 11, at row 3 and
	// column 2, is -1 and float 15 is 0, so w takes the value -z.
	m.SetPerspectiveMatrix(90, 1, 1, 100);
	EXPECT_NEAR(m.m[0], 1, 1e-6f);
	EXPECT_NEAR(m.m[5], 1, 1e-6f);
	EXPECT_EQ(m.m[11], -1);
	EXPECT_EQ(m.m[15], 0);
}

TEST(EngMatrix, LookAtEqualsGluLookAt)
{
	const _Vector3d eye = {3, 4, 5}, centre = {-1, 0.5f, 2}, up = {0, 1, 0};
	// gluLookAt: f = normalise(centre - eye), s = normalise(f x up), u = s x f;
	// rows s, u, -f, then a translation by -eye.
	double fx = centre.x - eye.x, fy = centre.y - eye.y, fz = centre.z - eye.z;
	double fl = sqrt(fx * fx + fy * fy + fz * fz);
	fx /= fl, fy /= fl, fz /= fl;
	double sx = fy * up.z - fz * up.y, sy = fz * up.x - fx * up.z, sz = fx * up.y - fy * up.x;
	double sl = sqrt(sx * sx + sy * sy + sz * sz);
	sx /= sl, sy /= sl, sz /= sl;
	double ux = sy * fz - sz * fy, uy = sz * fx - sx * fz, uz = sx * fy - sy * fx;
	const float glu[4][4] = {
		{(float)sx, (float)sy, (float)sz, (float)-(sx * eye.x + sy * eye.y + sz * eye.z)},
		{(float)ux, (float)uy, (float)uz, (float)-(ux * eye.x + uy * eye.y + uz * eye.z)},
		{(float)-fx, (float)-fy, (float)-fz, (float)(fx * eye.x + fy * eye.y + fz * eye.z)},
		{0, 0, 0, 1}};
	EngMatrix m;
	ExpectMatrixNear(*m.SetLookAtMatrix(&eye, &centre, &up), FromRows(glu));

	m = Filled(2);
	// A null eye gives the identity.
	m.SetLookAtMatrix(nullptr, &centre, &up);
	ExpectMatrixNear(m, eng_matrix_identity, 0);
}

TEST(EngMatrix, LeftHandedLookAt)
{
	const _Vector3d eye = {0, 0, -5}, target = {0, 0, 0}, up = {0, 1, 0};
	EngMatrix m;
	// The expected matrix fixes the left-handed result for an eye 5 units down -z looking at the
	// origin.
	m.SetLookAtMatrixLH(&eye, &target, &up);
	// z = (0, 0, 1), x = up x z = (1, 0, 0), y = z x x = (0, 1, 0).
	const float expected[4][4] = {{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, -5}, {0, 0, 0, 1}};
	ExpectMatrixNear(m, FromRows(expected));
}

TEST(EngMatrix, OrientationRotations)
{
	EngMatrix m;
	// Orientation 0 gives the identity. The small nonzero entries expected for 1 to 3 are exact
	// float results, compared with EXPECT_FLOAT_EQ.
	ExpectMatrixNear(*m.SetOrientationMatrix(0), eng_matrix_identity, 0);
	m.SetOrientationMatrix(1);
	EXPECT_EQ(m(0, 0), -1);
	EXPECT_FLOAT_EQ(m(1, 0), -8.742278e-08f);
	EXPECT_FLOAT_EQ(m(0, 1), 8.742278e-08f);
	m.SetOrientationMatrix(2);
	EXPECT_FLOAT_EQ(m(0, 0), 1.1924881e-08f);
	EXPECT_FLOAT_EQ(m(1, 1), 1.1924881e-08f);
	m.SetOrientationMatrix(3);
	EXPECT_FLOAT_EQ(m(0, 0), -4.371139e-08f);

	EngMatrix before = Filled(6);
	m = before;
	// A negative orientation leaves the matrix untouched.
	m.SetOrientationMatrix(-1);
	ExpectMatrixNear(m, before, 0);
}

TEST(EngMatrix, Transforms)
{
	EngMatrix m;
	m.SetFrustumMatrix(-1, 1, -1, 1, 1, 10);
	_Vector3d in = {0.5f, 0.5f, -2}, out;
	// This form writes to a separate output and divides by w. For this frustum w = -z = 2 and x' =
	// 2n/(r - l)*0.5 = 0.5, giving 0.25.
	m.TransformVectorByMatrix2(&in, &out);
	// w = 2: the point is divided by it.
	ExpectVectorNear(out, 0.25f, 0.25f, (-(11.0f / 9.0f) * -2 - 20.0f / 9.0f) / 2);
	// The component form gives the same result as the pointer form.
	m.TransformVectorByMatrix3(0.5f, 0.5f, -2, &in);
	ExpectVectorNear(in, out.x, out.y, out.z);
	EXPECT_EQ(m.TransformVectorByMatrix(nullptr), nullptr);
	EXPECT_EQ(m.TransformVectorByMatrix2(nullptr, &out), nullptr);

	m.SetTranslateMatrix(3, 4, 5);
	_Vector2d p = {1, 1}, q = {0, 0};
	// (1, 1) moves by the x and y translation to (4, 5).
	m.TransformVector2dByMatrix2(&p, &q);
	EXPECT_FLOAT_EQ(q.x, 4);
	EXPECT_FLOAT_EQ(q.y, 5);

	LogCheckClear();
	// Using the same vector as input and output is not supported: the call logs and leaves the
	// point unchanged.
	m.TransformVector2dByMatrix2(&p, &p);
	EXPECT_FLOAT_EQ(p.x, 1);
	EXPECT_FLOAT_EQ(p.y, 1);
	EXPECT_TRUE(LogCheckHas("Not implemented."));
}

TEST(EngMatrix, Inverse)
{
	EngMatrix m, inv, product;
	m.SetTranslateMatrix(1, 2, 3);
	char ok = 1;
	// The optional flag reports success. The inverse of a translation is the opposite translation.
	m.GetInverseMatrix(&inv, &ok);
	EngMatrix expected;
	expected.SetTranslateMatrix(-1, -2, -3);
	ExpectMatrixNear(inv, expected);
	EXPECT_EQ(ok, 1);

	// First pivot in row 2: a row swap is needed.
	const float swap_rows[4][4] = {{0, 1, 0, 0}, {0, 0, 2, 0}, {3, 0, 0, 0}, {0, 0, 0, 1}};
	// The (0, 0) entry is zero, so elimination must swap rows. Multiplying by the inverse checks
	// the result.
	m = FromRows(swap_rows);
	m.GetInverseMatrix(&inv);
	EngMatrixMultiplyMatrixByMatrix(&m, &inv, &product);
	ExpectMatrixNear(product, eng_matrix_identity);

	// A general matrix.
	m.SetRotationXYZMatrix(0.3f, 0.2f, 0.1f);
	// Float 12 is the x translation. Doubling float 0 means the matrix is no longer a pure
	// rotation, so its inverse is not just the transpose.
	m.m[12] = 4;
	m.m[0] *= 2;
	m.GetInverseMatrix(&inv);
	EngMatrixMultiplyMatrixByMatrix(&inv, &m, &product);
	ExpectMatrixNear(product, eng_matrix_identity);

	m.SetIdentityMatrix();
	// Floats 4 to 7 are column 1. With that column zero the matrix is singular, so the output
	// becomes the identity and the flag becomes 0.
	m.m[4] = m.m[5] = m.m[6] = m.m[7] = 0; // a zero column
	inv = Filled(9);
	ok = 1;
	m.GetInverseMatrix(&inv, &ok);
	ExpectMatrixNear(inv, eng_matrix_identity, 0);
	EXPECT_EQ(ok, 0);
	// A null output returns null.
	EXPECT_EQ(m.GetInverseMatrix(nullptr), nullptr);
}

TEST(EngMatrix, RotationAnglesComeBackFromXYZ)
{
	EngMatrix m;
	_Vector3d angles;
	m.SetRotationXYZMatrix(0.4f, 0.6f, -1.2f);
	m.GetRotationAngles(&angles);
	// The x and z angles come back as given, but y comes back negated.
	ExpectVectorNear(angles, 0.4f, -0.6f, -1.2f);

	m.SetRotationXYZMatrix(0, ENG_MATH_HALF_PI, 0.5f);
	m.GetRotationAngles(&angles);
	// With y at a quarter turn, x and z cannot be told apart, and x is set to 0.
	EXPECT_EQ(angles.x, 0);
}

TEST(EngMatrix, RotationAnglesStayNumbersWhenTheSineIsJustPastOne)
{
	// A product of rotations can leave the sine a rounding step above 1.
	EngMatrix m;
	m.SetRotationXYZMatrix(0, ENG_MATH_HALF_PI, 0.5f);
	for (float sine : {1.0000001f, -1.0000001f})
	{
		// Float 2 is row 2, column 0, which sets the y angle here. A value just beyond ±1 gives y
		// = ∓π/2 and keeps x and z as finite numbers.
		m.m[2] = sine;
		_Vector3d angles;
		m.GetRotationAngles(&angles);
		EXPECT_FLOAT_EQ(angles.y, sine > 0 ? -ENG_MATH_HALF_PI : ENG_MATH_HALF_PI);
		EXPECT_FALSE(std::isnan(angles.x) || std::isnan(angles.z));
	}
}

TEST(EngMatrix, InterpolationAndLayoutConversion)
{
	EngMatrix a = Filled(1), b = Filled(3), out;
	// Each float is blended on its own: 1 + (3 - 1)*0.25 = 1.5.
	EngMatrixLinearInterpolateTwoMatrices(&a, &b, 0.25f, &out);
	ExpectMatrixNear(out, Filled(1.5f), 0);
	EXPECT_EQ(EngMatrixLinearInterpolateTwoMatrices(&a, nullptr, 0.5f, &out), nullptr);

	EngMatrix m;
	m.SetTranslateMatrix(1, 2, 3);
	_EngMatrixDxMatrix dx;
	// The DX copy keeps the x translation at float 12, where this layout has it too, and
	// converting back gives the same matrix.
	m.GetDxMatrix(&dx);
	EXPECT_EQ(dx.m[12], 1);
	EngMatrix back;
	back.ConvertFromDxMatrix(&dx);
	ExpectMatrixNear(back, m, 0);
	EXPECT_EQ(back.ConvertFromDxMatrix(nullptr), nullptr);

	// With no arguments the conversion works in place and transposes, so the x translation now
	// reads at row 3, column 0. Converting back in place restores the matrix.
	back.GetDxMatrix();
	EXPECT_EQ(back(3, 0), 1);
	EXPECT_EQ(back(0, 3), 0);
	back.ConvertFromDxMatrix();
	ExpectMatrixNear(back, m, 0);
}
