import { useState } from 'preact/hooks';

/** What is typed into the add-member form; kept across page switches. */
export interface MemberForm {
  readonly name: string;
  readonly setName: (text: string) => void;
  readonly role: string;
  readonly setRole: (text: string) => void;
}

export function useMemberForm(): MemberForm {
  const [name, setName] = useState('');
  const [role, setRole] = useState('');
  return { name, setName, role, setRole };
}
