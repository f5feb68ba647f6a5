// The engine's JSON text form, written byte for byte, and the reader behind it.
//
// The reader is the JSON library's parser. Our writer leaves bytes that are not well-formed
// UTF-8 (Latin-1 text) and control bytes as they are, which the library refuses; a first pass
// puts a placeholder in their place and the builder puts the original bytes back, so that
// every text the writer produces reads back to the same bytes.

#include "Engine/ALL/Json/EngJson.h"

#include <stdio.h>
#include <string.h>

#include <locale>
#include <sstream>
#include <vector>

static void WriteIndent(int depth, std::string &out)
{
	out.append((size_t)depth, '\t');
}

// The text reaches the scores server and the picture files, so it must not follow the C
// locale's decimal comma (GTK's start-up can switch it): the classic locale writes it.
static void WriteNumber(double value, std::string &out)
{
	std::ostringstream text;
	text.imbue(std::locale::classic());
	text.precision(20);
	text << value;
	out += text.str();
}

static void WriteString(const std::string &s, std::string &out)
{
	const unsigned char *p = (const unsigned char *)s.data();
	size_t n = s.size();
	out += '"';
	for (size_t i = 0; i < n; i++)
	{
		unsigned char b = p[i];
		switch (b)
		{
		case '"': out += "\\\""; continue;
		case '\\': out += "\\\\"; continue;
		case '\b': out += "\\b"; continue;
		case '\f': out += "\\f"; continue;
		case '\n': out += "\\n"; continue;
		case '\r': out += "\\r"; continue;
		case '\t': out += "\\t"; continue;
		default: break;
		}
		if (b < 128)
		{
			out += (char)b;
			continue;
		}
		unsigned code = 0;
		size_t used = 0;
		if (b >= 0xC0 && b <= 0xDF && i + 1 < n && (p[i + 1] & 0xC0) == 0x80)
		{
			code = ((b & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu);
			used = 2;
		}
		else if (b >= 0xE0 && b <= 0xEF && i + 2 < n && (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80)
		{
			code = ((b & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu);
			used = 3;
		}
		if (used)
		{
			char escape[8];
			snprintf(escape, sizeof(escape), "\\u%04x", code);
			out += escape;
			i += used - 1;
		}
		else
			out += (char)b;
	}
	out += '"';
}

static void WriteValue(const json::UnknownElement &value, int depth, std::string &out)
{
	switch (value.type())
	{
	case nlohmann::json::value_t::object:
	case nlohmann::json::value_t::array:
	{
		// Objects and arrays are laid out alike; only objects name their members.
		const bool object = value.is_object();
		const char *brackets = object ? "{}" : "[]";
		if (value.empty())
		{
			out += brackets;
			return;
		}
		out += brackets[0];
		out += '\n';
		size_t i = 0, count = value.size();
		for (auto it = value.begin(); it != value.end(); ++it, ++i)
		{
			WriteIndent(depth + 1, out);
			if (object)
			{
				WriteString(it.key(), out);
				out += " : ";
			}
			WriteValue(it.value(), depth + 1, out);
			if (i + 1 < count)
				out += ',';
			out += '\n';
		}
		WriteIndent(depth, out);
		out += brackets[1];
		return;
	}
	case nlohmann::json::value_t::string: WriteString(value.get_ref<const std::string &>(), out); return;
	case nlohmann::json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
	case nlohmann::json::value_t::number_integer:
	case nlohmann::json::value_t::number_unsigned:
	case nlohmann::json::value_t::number_float: WriteNumber(value.get<double>(), out); return;
	default: out += "null"; return;
	}
}

void EngJsonWriteValueText(const json::UnknownElement &value, std::string &out)
{
	// An object that was never given a member is still an object.
	if (value.is_null())
	{
		out += "{}";
		return;
	}
	WriteValue(value, 0, out);
}

// One byte the library would refuse, to be put back into string literal number `literal`
// at byte `offset` of its decoded text.
struct RawBytes
{
	size_t literal;
	size_t offset;
	std::string bytes;
};

static int HexValue(char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return -1;
}

static long ReadHex4(const char *p, size_t left)
{
	if (left < 4)
		return -1;
	long v = 0;
	for (int i = 0; i < 4; i++)
	{
		int h = HexValue(p[i]);
		if (h < 0)
			return -1;
		v = (v << 4) | h;
	}
	return v;
}

// Length of the well-formed UTF-8 sequence at p (RFC 3629), or 0.
static size_t Utf8SequenceLength(const unsigned char *p, size_t left)
{
	unsigned char b = p[0];
	auto cont = [&](size_t i, unsigned char lo, unsigned char hi) { return i < left && p[i] >= lo && p[i] <= hi; };
	if (b >= 0xC2 && b <= 0xDF)
		return cont(1, 0x80, 0xBF) ? 2 : 0;
	if (b == 0xE0)
		return cont(1, 0xA0, 0xBF) && cont(2, 0x80, 0xBF) ? 3 : 0;
	if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF)
		return cont(1, 0x80, 0xBF) && cont(2, 0x80, 0xBF) ? 3 : 0;
	if (b == 0xED)
		return cont(1, 0x80, 0x9F) && cont(2, 0x80, 0xBF) ? 3 : 0;
	if (b == 0xF0)
		return cont(1, 0x90, 0xBF) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
	if (b >= 0xF1 && b <= 0xF3)
		return cont(1, 0x80, 0xBF) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
	if (b == 0xF4)
		return cont(1, 0x80, 0x8F) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
	return 0;
}

// Replaces what the library refuses inside string literals by same-length placeholders.
static std::string PrepareText(const char *text, size_t length, std::vector<RawBytes> &raw)
{
	std::string out;
	out.reserve(length);
	size_t literal = 0;
	size_t i = 0;
	while (i < length)
	{
		if (text[i] != '"')
		{
			out += text[i++];
			continue;
		}
		out += text[i++];
		size_t offset = 0;
		while (i < length && text[i] != '"')
		{
			unsigned char b = (unsigned char)text[i];
			if (b == '\\' && i + 1 < length)
			{
				char e = text[i + 1];
				if (e != 'u')
				{
					out.append(text + i, 2);
					i += 2;
					offset += 1;
					continue;
				}
				long code = ReadHex4(text + i + 2, length - i - 2);
				if (code < 0)
				{
					out.append(text + i, 2);
					i += 2;
					continue;
				}
				if (code >= 0xD800 && code <= 0xDBFF && i + 11 < length && text[i + 6] == '\\' && text[i + 7] == 'u')
				{
					long low = ReadHex4(text + i + 8, length - i - 8);
					if (low >= 0xDC00 && low <= 0xDFFF)
					{
						out.append(text + i, 12);
						i += 12;
						offset += 4;
						continue;
					}
				}
				if (code >= 0xD800 && code <= 0xDFFF)
				{
					// A lone surrogate: keep its three-byte form.
					std::string bytes;
					bytes += (char)(0xE0 | (code >> 12));
					bytes += (char)(0x80 | ((code >> 6) & 0x3F));
					bytes += (char)(0x80 | (code & 0x3F));
					raw.push_back({literal, offset, bytes});
					out += "???";
					i += 6;
					offset += 3;
					continue;
				}
				out.append(text + i, 6);
				i += 6;
				offset += code < 0x80 ? 1 : code < 0x800 ? 2 : 3;
				continue;
			}
			if (b < 0x20)
			{
				raw.push_back({literal, offset, std::string(1, (char)b)});
				out += '?';
				i++;
				offset++;
				continue;
			}
			if (b < 0x80)
			{
				out += (char)b;
				i++;
				offset++;
				continue;
			}
			size_t n = Utf8SequenceLength((const unsigned char *)text + i, length - i);
			if (n)
			{
				out.append(text + i, n);
				i += n;
				offset += n;
				continue;
			}
			raw.push_back({literal, offset, std::string(1, (char)b)});
			out += '?';
			i++;
			offset++;
		}
		if (i < length)
			out += text[i++];
		literal++;
	}
	return out;
}

// Builds the values from the reader's events: every number as a 64-bit float, strings with
// their original bytes put back.
class EngJsonBuilder : public nlohmann::json_sax<json::UnknownElement>
{
public:
	EngJsonBuilder(json::UnknownElement &root, const std::vector<RawBytes> &raw) : m_root(root), m_raw(raw) {}

	bool null() override { return Add(nullptr); }
	bool boolean(bool value) override { return Add(value); }
	bool number_integer(number_integer_t value) override { return Add((double)value); }
	bool number_unsigned(number_unsigned_t value) override { return Add((double)value); }
	bool number_float(number_float_t value, const string_t &) override { return Add(value); }
	bool string(string_t &value) override
	{
		Restore(value);
		return Add(value);
	}
	bool binary(binary_t &) override { return false; }
	bool start_object(std::size_t) override { return Open(json::UnknownElement::object()); }
	bool key(string_t &value) override
	{
		Restore(value);
		m_key = value;
		return true;
	}
	bool end_object() override { return Close(); }
	bool start_array(std::size_t) override { return Open(json::UnknownElement::array()); }
	bool end_array() override { return Close(); }
	bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &ex) override
	{
		m_error = ex.what();
		return false;
	}

	const std::string &Error() const { return m_error; }

private:
	json::UnknownElement *Add(json::UnknownElement value)
	{
		if (m_stack.empty())
		{
			m_root = std::move(value);
			return &m_root;
		}
		json::UnknownElement *top = m_stack.back();
		if (top->is_array())
		{
			top->push_back(std::move(value));
			return &top->back();
		}
		json::UnknownElement &slot = (*top)[m_key];
		slot = std::move(value);
		return &slot;
	}
	bool Open(json::UnknownElement container)
	{
		m_stack.push_back(Add(std::move(container)));
		return true;
	}
	bool Close()
	{
		if (!m_stack.empty())
			m_stack.pop_back();
		return true;
	}
	void Restore(std::string &value)
	{
		while (m_next_raw < m_raw.size() && m_raw[m_next_raw].literal < m_literal)
			m_next_raw++;
		while (m_next_raw < m_raw.size() && m_raw[m_next_raw].literal == m_literal)
		{
			const RawBytes &r = m_raw[m_next_raw++];
			if (r.offset + r.bytes.size() <= value.size())
				value.replace(r.offset, r.bytes.size(), r.bytes);
		}
		m_literal++;
	}

	json::UnknownElement &m_root;
	const std::vector<RawBytes> &m_raw;
	std::vector<json::UnknownElement *> m_stack;
	std::string m_key;
	std::string m_error;
	size_t m_literal = 0;
	size_t m_next_raw = 0;
};

char EngJsonParseText(const char *text, size_t length, json::UnknownElement &out, std::string &error)
{
	std::vector<RawBytes> raw;
	std::string prepared = PrepareText(text, length, raw);
	json::UnknownElement root;
	EngJsonBuilder builder(root, raw);
	bool ok = false;
	try
	{
		ok = json::UnknownElement::sax_parse(prepared, &builder);
	}
	catch (const std::exception &ex)
	{
		error = ex.what();
		return 0;
	}
	if (!ok)
	{
		error = builder.Error().empty() ? "parse error" : builder.Error();
		return 0;
	}
	out = std::move(root);
	return 1;
}
